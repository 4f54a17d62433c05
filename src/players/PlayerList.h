// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player store: every player in memory for the whole run, loaded from and saved to the
// per-user registry, the current player, and the switch from one player to another.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "players/uPlayer.h"

// Registry keys of the store.
inline constexpr const char* GameKey = "\\Software\\Kestrove 2000";
inline constexpr const char* PlayersKey = "\\Software\\Kestrove 2000\\Players\\";

// Bytewise, case-sensitive, as unsigned characters: every capital letter before every small one.
int ComparePlayerNames(const std::string& a, const std::string& b);

// How a name that enters the game (typed, imported, stored as the last player) may be used.
enum class TNameUse {
    Listed,   // the exact name of a listed player
    New,      // a valid name for a new player
    Invalid,  // not a valid name for a new player (empty, "<Overall>", a forbidden character)
    SameKeyAsListed,  // differs from a listed player's name only in letter case: the store keeps
                      // both under one key, so it must not become a second player
};

class TPlayerList {
public:
    // The store in the registry file fileName; the per-user default when empty.
    explicit TPlayerList(std::filesystem::path fileName = {});
    // The store held in *registryText (the text of a registry file) instead of a file, for tests
    // and fuzzing; every write of the store replaces it.
    explicit TPlayerList(std::string* registryText);
    ~TPlayerList();
    TPlayerList(const TPlayerList&) = delete;
    TPlayerList& operator=(const TPlayerList&) = delete;

    const std::filesystem::path& FileName() const { return StoreFile; }

    // Players in list order: sorted by ComparePlayerNames when loaded, later ones appended.
    const std::vector<std::unique_ptr<TPlayer>>& Items() const { return Players; }
    int Count() const { return static_cast<int>(Players.size()); }
    int IndexOf(const TPlayer* player) const;

    TPlayer& Overall();
    TPlayer* CurrentPlayer = nullptr;

    // Replaces the list by every stored player; no player is current afterwards.
    void LoadPlayers();
    // A record for the name: from its key when the key exists, else with a new player's defaults.
    // An empty name gives zero values and default tables and does not touch the store.
    std::unique_ptr<TPlayer> LoadPlayer(const std::string& name);
    // Appends a player created later in the run (an import); it stays last until the next start.
    TPlayer& AddPlayer(std::unique_ptr<TPlayer> player);
    // Writes the record to its key (the system's mouse parameters are taken into it first). Best
    // times that another running copy of the game stored for this player meanwhile are kept: the
    // stored places are the best ten of both. A store that cannot be written is left alone
    // without an error; the player has been told so once (TakeDamageReport).
    void SavePlayer(TPlayer& player);
    // Writes several records under one lock of the store, each as SavePlayer does; a player that
    // is not in use keeps its own mouse parameters. A store that cannot be written is left alone
    // without an error, as by SavePlayer.
    void SavePlayers(const std::vector<TPlayer*>& players);

    // Loads a stored player's record from the read a batch made.
    using TStoredPlayers = std::function<std::unique_ptr<TPlayer>(const std::string& name)>;
    // A batch over the store in one read and one write, under one lock held from the read to the
    // write, so whatever another running copy stored before the read is kept and nothing it
    // stores can land in between: change gets the stored records (for new players) and returns
    // the players to store, which are written as SavePlayers writes them. When change throws,
    // nothing is written. A store that cannot be written is read without the lock, change runs,
    // and nothing is written (the player has been told so once, TakeDamageReport).
    void UpdatePlayers(const std::function<std::vector<TPlayer*>(const TStoredPlayers&)>& change);

    // An ended game enters the player's statistics in the bucket and is written to the store at
    // once (under the store's lock, on what the store holds then, so a second running copy's
    // games are kept). A player not yet in the store keeps it until the player is saved, as does
    // a store that cannot be written.
    void RecordGame(TPlayer& player, int bucket, const TGameResult& game);
    // Clears the player's figures of one bucket, in the store too.
    void ResetStatistics(TPlayer& player, int bucket);

    // OverallName rebuilds and yields the overall tables; other names the listed player of
    // exactly that name, or nullptr.
    TPlayer* FindPlayer(const std::string& name);
    // The listed player whose name equals name without regard to letter case, or nullptr.
    TPlayer* FindPlayerIgnoringCase(const std::string& name) const;
    // sameKey receives the listed player for SameKeyAsListed.
    TNameUse ClassifyName(const std::string& name, const TPlayer** sameKey = nullptr) const;

    // Saves the current player and makes the named one current (created when not listed), and
    // returns it; the main window then applies it. Names that are neither listed nor usable as new
    // names change nothing and give nullptr.
    TPlayer* SelectPlayer(const std::string& name);

    // Removes the listed player of exactly that name and deletes its key tree. Throws, removing
    // and deleting nothing, for a name no listed player bears and for the current player.
    void DeletePlayer(const std::string& name);
    // Deletes a key and everything below it, children before their parents.
    void DeleteKeyTree(const std::string& path);

    // Start-up: lists the stored players and selects the stored last player (the main window
    // applies it afterwards). Returns the value of ShowLastPlayerChoice: true when no player was
    // selected (the player is to choose one). A failure of the store is thrown after the result
    // is settled; the result can then be read from LastPlayerChoiceNeeded.
    bool StartUp();
    bool LastPlayerChoiceNeeded = false;

    // Close: writes "LastPlayer" and the current player (as SavePlayer does) in one write;
    // nothing without one. Throws ERegistryReadOnly when the store cannot be written, so that
    // the player learns at the end of the run too that its changes are lost.
    void Close();

    // Notices of a damaged registry file that was put aside, and the first notice that the store
    // cannot be written (read-only, or not a file at all: the game then plays from memory), each
    // given once; "" when none.
    std::string TakeDamageReport();

private:
    class TRegistryUse;
    std::filesystem::path StoreFile;
    std::string* MemoryStore = nullptr;
    std::vector<std::unique_ptr<TPlayer>> Players;
    // Players removed from the list; kept to the end of the run, so no reference to them dangles.
    std::vector<std::unique_ptr<TPlayer>> RemovedPlayers;
    std::unique_ptr<TPlayer> OverallPlayer;  // made at first use
    std::string DamageNotices;
    bool ReadOnlyTold = false;  // the player knows that nothing can be saved

    void AddNotice(const std::string& notice);
    void WriteStatistics(TPlayer& player);
};

// Why the player of that name cannot be deleted while it is the one in use.
std::string InUseDeletionMessage(const std::string& name);
// Why a name that differs from a listed player's name only in letter case is refused.
std::string SameKeyMessage(const std::string& name, const std::string& listedName);
