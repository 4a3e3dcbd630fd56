#pragma once

// The tags the race's volumes tell the cars and the checkpoints apart by.
namespace gw::racetags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kOpponent = "AICar";
inline constexpr const char* kCheckpoint = "respawn";

}  // namespace gw::racetags
