#pragma once

namespace brisolt::drive {

class Client;

/// Makes the signed-in player one who has been through the town's lessons today, as the skip button leaves them, and
/// has taken the day's gift that their end offers; then launches the game again and signs in, so that the chapters
/// that follow the town's come next.
void pass_the_town_lessons(Client& player);
/// The same, with the map's lessons behind the player too: what is left is the chest's.
void pass_the_map_lessons(Client& player);

}  // namespace brisolt::drive
