#pragma once

#include <map>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Opens the share screen when its owner is tapped.
class ShareButtonComponent : public SceneComponent {
public:
    using Symbols = std::map<std::string, std::string>;

    /// What to put in place of a symbol in the shared text.
    void setReplacementSymbol(const std::string& symbol, const std::string& replacement) {
        mReplacementSymbols[symbol] = replacement;
    }
    void setReplacementSymbols(Symbols symbols) { mReplacementSymbols = std::move(symbols); }
    void clearReplacementSymbol(const std::string& symbol) { mReplacementSymbols.erase(symbol); }
    void clearReplacementSymbols() { mReplacementSymbols.clear(); }

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onTapped();

    std::string mShareScreenDataPath;
    Symbols mReplacementSymbols;
};

}  // namespace engine
