#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <vector>

class QObject;
class Scene;
class SetHomePageDetails;

// Work that other lobby pieces start each time the home is entered. It lives
// for the run; the routines it starts belong to the home and end with it.
struct HomeHooks
{
    std::vector<std::function<void(SetHomePageDetails &)>> entered;

    // The table list's panel of a family that lists its own tables: its view
    // and the object behind it, made each time the panel opens.
    struct Panel
    {
        QUrl view;
        std::function<Scene *(QObject *parent)> make;
    };
    std::map<QString, Panel> panels;
};
