/*
 * Holds a fixed list of nicknames and hands out the first word of a random one. Draws are
 * independent and nothing remembers what was given out, so two callers can get the same name.
 */
#include "services/utilities/NameGenerator.h"

#include "engine/math/Random.h"

namespace Vorlen {

// The declared size must match the entries: too many fail to compile, too few leave empty names at
// the end that could be drawn.
const std::array<std::string_view, NameGenerator::kNameCount> NameGenerator::Names{
    "Zippy",       "Bubbles",      "Noodle",       "Pickle",         "Sprout",       "Biscuit",       "Waffles",
    "Pudding",     "Muffin",       "Peanut",       "Sparky",         "Dumpling",     "Jellybean",     "Button",
    "Pebble",      "Twinkle",      "Wiggles",      "Giggles",        "Snuggles",     "Cupcake",       "Taffy",
    "Marshmallow", "Tater",        "Nugget",       "Boomer",         "Sunny",        "Rascal",        "Scooter",
    "Doodle",      "Fizzy",        "Gumdrop",      "Hiccup",         "Jinx",         "Kipper",        "Lolly",
    "Mochi",       "Nibbles",      "Pippin",       "Quokka",         "Ziggy",        "Bumble",        "Cricket",
    "Dottie",      "Echo",         "Fidget",       "Gizmo",          "Honey",        "Inky",          "Jazzy",
    "Kiwi",        "Lulu",         "Mango",        "Nova",           "Olive",        "Poppy",         "Quincy",
    "Rusty",       "Sprinkles",    "Toffee",       "Umber",          "Velvet",       "Wobble",        "Yoyo",
    "Zuzu",        "Acorn",        "Blip",         "Chipper",        "Dash",         "Ember",         "Freckles",
    "Goober",      "Hopper",       "Izzy",         "Jumbo",          "Kooky",        "Lark",          "Moxie",
    "Nutmeg",      "O'Malley",     "Pudge",        "Roly-Poly",      "Squeak",       "Tumble",        "Captain Crumbs",
    "Sir Wobbles", "Baby Blaze",   "Tiny Tornado", "Mister Mittens", "Lady Pancake", "Sneaky Pete",   "Count Cuddles",
    "Little Bean", "Major Mayhem", "Doctor Drool", "Bouncy Bo",      "Cheeky Chick", "Turbo Toddler", "Professor Puff",
    "Silly Billy", "Dizzy Daisy",  "Rocket Rosie", "Sleepy Sam",
};

// Returns its own string, so the caller does not depend on the table.
std::string NameGenerator::GetName() {
    const std::string_view entry = Names[Random::Range(0, kNameCount)];
    // "Captain Crumbs" gives "Captain". Without a space, find returns npos and substr keeps the
    // whole entry, so "Roly-Poly" stays as it is.
    return std::string(entry.substr(0, entry.find(' ')));
}

}  // namespace Vorlen
