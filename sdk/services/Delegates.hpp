#pragma once
// Callback types shared across the SDK.
#include <functional>
#include <string>

// A rewarded video's result for its requester: whether it was rewarded and
// the key and value the request named.
using OnRewardedNotifier = std::function<void(bool _isRewarded, std::string _key, std::string _value)>;
// An interstitial was closed.
using OnInterClosed = std::function<void()>;
