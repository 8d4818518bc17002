/*
 * Has the proxy callbacks forget a listener as it dies.
 */
#include "qpx/economy/EconomyListeners.h"

#include "qpx/economy/ProxiedEconomyListeners.h"

namespace QPX {

EconomyListener::~EconomyListener() { ProxiedEconomyCallback::forget(*this); }

}  // namespace QPX
