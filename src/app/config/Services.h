#pragma once

#include "Audio.h"
#include "Clock.h"
#include "Configuration.h"
#include "Device.h"
#include "NewAudioManager.h"
#include "OperatorApi.h"
#include "Panels.h"
#include "Pictures.h"
#include "Random.h"
#include "Scenes.h"
#include "Toasts.h"
#include "WebPopup.h"

// The services of one running client, built once and handed to every
// screen's manager. Nothing here is global: two clients can share a process.
struct Services
{
    Clock &clock;
    Random &random;
    Http &http;
    OperatorApi &api;
    Configuration &config;
    Audio &audio;
    Toasts &toasts;
    Navigator &scenes;
    Device &device;
    Pictures &pictures;
    Panels &panels;
    WebPopup &web;
    NewAudioManager &sound;
};
