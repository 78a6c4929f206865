#pragma once

#include <functional>
#include <vector>

class SetHomePageDetails;

// Work that other lobby pieces start each time the home is entered. It lives
// for the run; the routines it starts belong to the home and end with it.
struct HomeHooks
{
    std::vector<std::function<void(SetHomePageDetails &)>> entered;
};
