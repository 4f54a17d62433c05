// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// What the registry layer throws: a value of the wrong type, a key that cannot be created, a file
// that cannot be written. The message is meant for the player's eyes.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The registry file cannot take changes at all (a write-protected file or folder, a read-only
// file system, something that is not a regular file): nothing was written and trying again will
// not help until the player changes that. Reason() says why, without the consequence.
class ERegistryReadOnly : public ERegistryException {
public:
    ERegistryReadOnly(const std::string& reason, const std::string& consequence)
        : ERegistryException(reason + " " + consequence), Reason_(reason) {}
    const std::string& Reason() const { return Reason_; }

private:
    std::string Reason_;
};
