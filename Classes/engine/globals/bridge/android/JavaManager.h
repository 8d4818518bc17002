#pragma once

#include "stage/java/JavaClass.h"

namespace engine {

/// One of the application's Java manager classes. A method that it lacks is a packaging error, and fatal.
class JavaManager : public stage::JavaClass {
public:
    /// How the fatal text names the missing method. Crash reports are grouped by that text, and the bridges have
    /// always worded it in their own ways, so each keeps its own.
    enum class MissingText {
        StaticQuoted,  ///< Could not find static method 'name(sig)'.
        StaticBare,    ///< Could not find static method name(sig)
        MethodBare,    ///< Could not find method name(sig)
        MethodQuoted,  ///< Could not find method 'name(sig);
    };

    constexpr explicit JavaManager(const char* className, MissingText text = MissingText::StaticQuoted)
        : JavaClass(className, handlerFor(text)) {}

private:
    static constexpr MissHandler handlerFor(MissingText text) {
        switch (text) {
            case MissingText::StaticBare:
                return &failMissingStaticBare;
            case MissingText::MethodBare:
                return &failMissingMethodBare;
            case MissingText::MethodQuoted:
                return &failMissingMethodQuoted;
            case MissingText::StaticQuoted:
                break;
        }
        return &failMissingStaticQuoted;
    }

    static void failMissingStaticQuoted(const stage::JavaMethod& method);
    static void failMissingStaticBare(const stage::JavaMethod& method);
    static void failMissingMethodBare(const stage::JavaMethod& method);
    static void failMissingMethodQuoted(const stage::JavaMethod& method);
};

}  // namespace engine
