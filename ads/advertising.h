// The advertising layer behind core's Advertising interface: the launch
// installs it (Advertising::install), and from then on the screens' calls
// reach ZarvoAds, NativeAds and the cross-promotion views.
#pragma once

#include "core/advertising.h"

// The one implementation, alive for the whole process.
Advertising::Implementation& adsAdvertising();
