#pragma once
// What the ad facade calls when a rewarded video has been watched to its end. The component
// that asked for the video implements it (the level's panel controller revives the car).

namespace game {

class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void RewardedVideoComplete() = 0;
};

}  // namespace game
