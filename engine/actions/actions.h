// Everything a screen needs to animate nodes: include this one header.
//
// Timed changes (action_interval.h, move_actions.h, property_actions.h,
// progress_to.h, animate.h), instants (action_instant.h), composites
// (sequence.h, spawn.h, repeat.h) and easings (ease_actions.h, easing.h).
// Start one with `node->runAction(...)`; the node's action manager steps it
// every frame on the virtual clock.
#pragma once

#include "engine/actions/action.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/animate.h"
#include "engine/actions/animation.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/easing.h"
#include "engine/actions/frame_display.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/percentage_target.h"
#include "engine/actions/progress_to.h"
#include "engine/actions/property_actions.h"
#include "engine/actions/repeat.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
