// The program as it ships, run from its own entry point to its end, opened on
// one scene (and, with --panel, a panel over it) for the player already
// signed in to its data folder. Once that has been drawn it says so on its
// error output, for the test that then closes its window.
//
//   cardroom_closetarget --scene NAME [--panel NAME] PROGRAM ARGUMENTS...
#include "Program.h"

#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

int main(int argc, char *argv[])
{
    // The program ends before the libraries' static destructors, whose sound
    // library races as it closes: this says when they run all the same.
    std::atexit([] { std::fputs("close-target: static teardown\n", stderr); });
    QString scene;
    QString panel;
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--scene" && i + 1 < argc)
            scene = QString::fromLocal8Bit(argv[++i]);
        else if (argument == "--panel" && i + 1 < argc)
            panel = QString::fromLocal8Bit(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    rest.push_back(nullptr);

    ProgramHooks hooks;
    hooks.options = [&](Client::Options &options) {
        if (!scene.isEmpty())
            options.firstScene = scene;
    };
    hooks.started = [&](Client &client) {
        QObject::connect(
            &client.scenes(), &Navigator::opened, &client,
            [&client, &panel] {
                if (!panel.isEmpty())
                    client.services().panels.open(panel);
                QObject::connect(
                    client.window(), &QQuickWindow::frameSwapped, &client,
                    [] { std::fprintf(stderr, "close-target: drawn\n"); }, Qt::SingleShotConnection);
            },
            Qt::SingleShotConnection);
    };
    return runProgram(static_cast<int>(rest.size()) - 1, rest.data(), hooks);
}
