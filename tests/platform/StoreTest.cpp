/*
 * Checks Store against real files in temporary directories: values kept, corrupt files moved away,
 * and saves cut short. What reached the disk is seen by opening a fresh Store on the same path.
 * For the kill test this program starts itself as a child, which runs the disabled test and finds
 * the file through CARDROOM_STORE_PATH.
 */
#include "Store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

TEST(Store, KeepsValuesAcrossRunsInAnOwnerOnlyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    {
        Store store(path);
        // There is no file yet, and missing keys read as an empty text and 0.
        EXPECT_EQ(store.text(QStringLiteral("id")), QString());
        EXPECT_EQ(store.integer(QStringLiteral("Audio")), 0);
        store.setText(QStringLiteral("id"), QStringLiteral("1042"));
        store.setInteger(QStringLiteral("Audio"), 1);
        ASSERT_TRUE(store.save());
    }
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    // The first store is gone by now, so these values can only come from the file.
    Store again(path);
    EXPECT_EQ(again.text(QStringLiteral("id")), QStringLiteral("1042"));
    EXPECT_EQ(again.integer(QStringLiteral("Audio")), 1);
    again.eraseAll();
    again.save();
    // A third store reads the file again, which shows that the erasing was saved and not just done
    // in memory.
    EXPECT_EQ(Store(path).text(QStringLiteral("id")), QString());
}

TEST(Store, SetsACorruptFileAsideAndStartsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    // A text cut off in the middle, valid JSON whose root is not an object, and three zero bytes.
    // The last needs its length given, as a plain literal would end at the first zero.
    for (const QByteArray &bad : {QByteArray("{\"id\": \"10"), QByteArray("[]"), QByteArray("\0\0\0", 3)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad);
        // Closing flushes the bytes, so that the store below reads them all.
        file.close();
        Store store(path);
        EXPECT_EQ(store.text(QStringLiteral("id")), QString());
        EXPECT_FALSE(store.setAside().isEmpty());
        EXPECT_TRUE(QFile::exists(store.setAside()));
        // The file is moved and not copied, so nothing is left at the old path.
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
        // QSaveFile writes to a temporary file and replaces the target only in commit(), which is
        // not called here.
        QSaveFile partial(path);
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write("{\"wallet\": \"99");
        partial.cancelWriting();
    }
    EXPECT_EQ(Store(path).text(QStringLiteral("wallet")), QStringLiteral("2140.00"));
}

// Saves without end into CARDROOM_STORE_PATH; run as a child and killed by the
// test below. Disabled, so that it runs only when asked for by name.
TEST(StoreKill, DISABLED_SavesUntilKilled)
{
    const QString path = qEnvironmentVariable("CARDROOM_STORE_PATH");
    // Without a path the test must skip, because the loop below has no end.
    if (path.isEmpty())
        GTEST_SKIP();
    Store store(path);
    // Goes on from the saved n, so that each child passes the value its parent last saw.
    for (int n = store.integer(QStringLiteral("n")) + 1;; ++n) {
        store.setInteger(QStringLiteral("n"), n);
        // The same n goes into three values, so a file mixed from two saves would show. The long
        // payload gives the kill more writing to land in.
        store.setText(QStringLiteral("payload"), QString(QLatin1Char('x')).repeated(300000) + QString::number(n));
        store.setInteger(QStringLiteral("copy"), n);
        store.save();
    }
}

TEST(StoreKill, AProgramKilledWhileItSavesStartsWithAWholeStore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    std::mt19937 random(11);
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CARDROOM_STORE_PATH"), path);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=StoreKill.DISABLED_SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Kill at a seeded moment once the child saves (its n has moved on).
        QElapsedTimer started;
        started.start();
        // Waits until n passes the last round's value; otherwise the kill could come before this
        // child has saved anything. After 20 s the wait ends anyway, and the check on n below
        // fails.
        while (Store(path).integer(QStringLiteral("n")) <= last && started.elapsed() < 20000)
            QThread::msleep(5);
        QThread::msleep(std::uniform_int_distribution<int>(0, 40)(random));
        child.kill();
        // The child must be gone before the file is judged, or it could still be replacing it.
        ASSERT_TRUE(child.waitForFinished(10000));
        const Store store(path);
        // Nothing set aside means the store took the file as it was.
        EXPECT_TRUE(store.setAside().isEmpty());
        const int n = store.integer(QStringLiteral("n"));
        EXPECT_GT(n, last);
        EXPECT_EQ(store.integer(QStringLiteral("copy")), n);
        EXPECT_EQ(
            store.text(QStringLiteral("payload")), QString(QLatin1Char('x')).repeated(300000) + QString::number(n));
        last = n;
    }
}
