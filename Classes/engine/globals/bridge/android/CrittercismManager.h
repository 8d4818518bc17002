#pragma once

#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// Feeds the crash reporter: a trail of what happened last, and who is playing.
class CrittercismManager : public BaseGlobal {
public:
    CrittercismManager();
    ~CrittercismManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// From any thread, and at any time: it needs nothing of the registry.
    static void leaveBreadcrumb(const std::string& text);

private:
    class Impl;

    void initialize();

    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
