// The composition root: the one place that knows every subsystem. It puts
// the app together (each subsystem's screens in the directory, the
// advertising layer behind core's interface) and then runs core's start-up.
// The loadable library's start hook and the player call startApp; the
// layers below never call up here.
#pragma once

// Registers every subsystem's screens and installs the advertising layer.
// The first call does it; later calls change nothing, so a stand-in that a
// test registers afterwards stays.
void composeApp();

// What a load of the library does: composeApp, then core's start hook (which
// makes a new AppLifecycle for the engine to launch).
void startApp();
