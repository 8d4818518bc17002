#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// Functions, by key, whose current values texts from data can quote. Owners unregister their keys when they stop.
class ValueRegistry {
public:
    /// A provider, whatever its type of value.
    class IFunctionContainer {
    public:
        virtual ~IFunctionContainer() = default;
        virtual std::string invokeAndReturnValueAsString() const = 0;
        virtual const std::type_info& getReturnValueType() const = 0;
    };

    template <class T>
    class FunctionContainer : public IFunctionContainer {
    public:
        explicit FunctionContainer(std::function<T()> function) : mFunction(std::move(function)) {}

        std::string invokeAndReturnValueAsString() const override {
            if constexpr (std::is_integral_v<T>) {
                return std::to_string(mFunction());
            } else {
                return mFunction();
            }
        }

        const std::type_info& getReturnValueType() const override { return typeid(T); }

    private:
        std::function<T()> mFunction;
    };

    /// `T` is `std::string` or `int`. A key that is taken is fatal.
    template <class T>
    void registerValue(const std::string& key, std::function<T()> provider) {
        addContainer(key, std::make_unique<FunctionContainer<T>>(std::move(provider)));
    }

    void unregisterValue(const std::string& key);
    bool hasValueForKey(const std::string& key) const { return mProviders.contains(key); }
    /// An unknown key is fatal.
    std::string retrieveValueAsString(const std::string& key) const;

private:
    void addContainer(const std::string& key, std::unique_ptr<IFunctionContainer> container);

    std::unordered_map<std::string, std::unique_ptr<IFunctionContainer>> mProviders;
};

}  // namespace engine
