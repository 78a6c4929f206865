#include "Store.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Store, KeepsValuesAcrossRunsInAnOwnerOnlyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    {
        Store store(path);
        EXPECT_EQ(store.text(QStringLiteral("id")), QString());
        EXPECT_EQ(store.integer(QStringLiteral("Audio")), 0);
        store.setText(QStringLiteral("id"), QStringLiteral("1042"));
        store.setInteger(QStringLiteral("Audio"), 1);
        ASSERT_TRUE(store.save());
    }
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    Store again(path);
    EXPECT_EQ(again.text(QStringLiteral("id")), QStringLiteral("1042"));
    EXPECT_EQ(again.integer(QStringLiteral("Audio")), 1);
    again.eraseAll();
    again.save();
    EXPECT_EQ(Store(path).text(QStringLiteral("id")), QString());
}

TEST(Store, SetsACorruptFileAsideAndStartsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    for (const QByteArray &bad : {QByteArray("{\"id\": \"10"), QByteArray("[]"), QByteArray("\0\0\0", 3)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad);
        file.close();
        Store store(path);
        EXPECT_EQ(store.text(QStringLiteral("id")), QString());
        EXPECT_FALSE(store.setAside().isEmpty());
        EXPECT_TRUE(QFile::exists(store.setAside()));
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(Store, AnInterruptedSaveLeavesTheOldContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    Store store(path);
    store.setText(QStringLiteral("wallet"), QStringLiteral("2140.00"));
    ASSERT_TRUE(store.save());
    // A save that dies before its commit leaves only a temporary file behind.
    {
        QSaveFile partial(path);
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write("{\"wallet\": \"99");
        partial.cancelWriting();
    }
    EXPECT_EQ(Store(path).text(QStringLiteral("wallet")), QStringLiteral("2140.00"));
}
