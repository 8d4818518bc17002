#pragma once

#include <memory>
#include <utility>

namespace engine {

/// The base of everything that can be called later: by a signal, a posted function, an action or an answer from Java.
///
/// Whoever will make such a call keeps a token and looks at it first. Derive virtually, so that an object has one.
class Liveness {
public:
    /// Tells whether an object still exists. Any thread may copy a token; only the game thread looks at it.
    class Token {
    public:
        bool isAlive() const { return *mAlive; }

    private:
        friend class Liveness;
        std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    };

    const Token& getLivenessToken() const { return mToken; }

    /// Wraps `function` so that calling it does nothing once this object has gone.
    template <typename Function>
    auto whileAlive(Function function) const {
        return [token = mToken, function = std::move(function)](auto&&... arguments) mutable {
            if (token.isAlive()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Declares the object gone ahead of its destructor, so that nothing reaches it while it is half destroyed.
    void expire() { *mToken.mAlive = false; }

protected:
    Liveness() = default;
    ~Liveness() { expire(); }

    // A copy is another object with a life of its own.
    Liveness(const Liveness&) {}
    Liveness& operator=(const Liveness&) { return *this; }

private:
    Token mToken;
};

}  // namespace engine
