#pragma once

#include <string>

namespace eng {

// Advertising: the game initialises it with its game identifier (a configuration value), asks
// whether an advert is ready and asks to show it.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialize(const std::string& gameId) = 0;
    [[nodiscard]] virtual bool isReady() const = 0;
    virtual void show() = 0;
};

// The desktop build has no advert network: no advert is ever ready and the game goes straight on.
class NoAdService final : public AdService {
public:
    void initialize(const std::string& gameId) override { gameId_ = gameId; }
    [[nodiscard]] bool isReady() const override { return false; }
    void show() override {}
    [[nodiscard]] const std::string& gameId() const { return gameId_; }

private:
    std::string gameId_;
};

} // namespace eng
