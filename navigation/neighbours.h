// The screens and advertising clients that the navigation screens hand
// over to or call but do not own: the story pages, the parent gate, the
// web-store page, the mini-games, the ad helper, the side panel and the
// exit-ad dialog. Several of them are still stand-ins; this header is the
// one place that says where each comes from, so swapping a stand-in for the
// real screen is a change here and nowhere else.
#pragma once

#include "placeholders/placeholder_ads.h"
#include "placeholders/placeholder_screens.h"
#include "story/scene_read01.h"
