// The host calls of the bridge: traced, then handed to the host's handler when there is one.
#include "framework/TivBridge.h"

#include "platform/trace/Trace.h"

namespace korvanel {

namespace {

// Turns the game's requests to its host into a method name and one int, and passes them to a
// single replaceable handler. The public calls go through call(), which traces first and then
// invokes the handler, while init() writes its own trace entry and does not reach the handler. The
// handler, the store flag and the product id are static, so they are shared by the whole program.
TivBridge::HostHandler& hostHandler()
{
    static TivBridge::HostHandler handler;
    return handler;
}

bool& storeOfHost()
{
    static bool hasStore = false;
    return hasStore;
}

std::string& startedProduct()
{
    static std::string product;
    return product;
}

}  // namespace

void TivBridge::setHostHandler(HostHandler handler) { hostHandler() = std::move(handler); }

void TivBridge::setHostHasStore(bool hasStore) { storeOfHost() = hasStore; }

bool TivBridge::hostHasStore() { return storeOfHost(); }

void TivBridge::call(const char* method, int argument)
{
    // Traced before the handler runs, so the entry is there even if the handler does not return,
    // as may happen on exit.
    platform::Trace::write(platform::TraceEvent("host-call").add("method", method).add("argument", argument));
    // The test is needed because invoking an empty std::function throws.
    if (hostHandler()) hostHandler()(method, argument);
}

void TivBridge::init(const Settings& settings)
{
    startedProduct() = settings.productId;
    // The endpoints and identifiers are the host's business; the trace says only what was given.
    platform::Trace::write(platform::TraceEvent("host-call")
                               .add("method", "init")
                               .add("product", settings.productId)
                               .add("endpoints", static_cast<int>(1 + settings.appListEndpoints.size()))
                               .add("identifiers", static_cast<int>(settings.identifiers.size())));
}

const std::string& TivBridge::productId() { return startedProduct(); }

// A handler tells the calls apart by these strings, so renaming one here means changing the
// handlers with it.
void TivBridge::startBanner() { call("CPP_startBanner", 0); }
void TivBridge::showBanner() { call("CPP_showBanner", 0); }
void TivBridge::hideBanner() { call("CPP_hideBanner", 0); }
void TivBridge::resetBannerPosition(int position) { call("CPP_resetBannerPosition", position); }
void TivBridge::exit(int option) { call("CPP_exit", option); }
void TivBridge::showMore() { call("CPP_showMore", 0); }
void TivBridge::showOfferWall() { call("CPP_showOfferWall", 0); }
void TivBridge::showCrossPromotion() { call("CPP_showCrossPromotion", 0); }

}  // namespace korvanel
