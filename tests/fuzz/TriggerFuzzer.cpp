// A message trigger's text, read as outside data: a broken one is reported and skipped, and a whole one can be sent.

#include "engine/messages/MessageReceiver.h"
#include "engine/messages/MessageTrigger.h"
#include "engine/serialization/ReadStatus.h"
#include "fuzz/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ReadStatus status(engine::ReadStatus::Source::Outside);
    status.contain("trigger", [&] {
        const engine::MessageTrigger trigger(fuzz::text(data, size), status);
        engine::MessageReceiver receiver;
        trigger.trigger(&receiver);
    });
    return 0;
}
