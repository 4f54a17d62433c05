#pragma once

#include <stdexcept>

// What the registry layer throws: a value of the wrong type, a key that cannot be created, a file
// that cannot be written. The message is meant for the player's eyes.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
