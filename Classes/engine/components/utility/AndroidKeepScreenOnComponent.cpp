#include "engine/components/utility/AndroidKeepScreenOnComponent.h"

#include "stage/java/JavaClass.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(AndroidKeepScreenOnComponent);

void AndroidKeepScreenOnComponent::toggleKeepScreenOn(bool keepOn) {
    stage::JavaClass("com/mervo/brevark/BrevarkApplication").callStatic("toggleKeepScreenOn", keepOn);
}

}  // namespace engine
