#pragma once

#include <QStringList>

// The benchmark's runs; each prints "key value" lines on stdout.
int referenceWindow();
int bareImages(int ms);
int appStart(const QString &config, const QString &dataDir);
int sceneTour();
int settlingChips(int count);
int soak(int rounds, int changes);
int socketClient(int port, int count);
