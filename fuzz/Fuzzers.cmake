# The fuzz targets: one line per reader of outside data, its sources relative to this folder.
# The fuzz build (fuzz/CMakeLists.txt) makes libFuzzer programs of them; the game's own build
# (tests/fuzz) replays each one's seed corpus in fuzz/corpus/<name>/ as a test.
add_kestrove_fuzzer(registry registry.cpp)
add_kestrove_fuzzer(debug_file debug_file.cpp ../tools/kestrove-debug/DebugFile.cpp)
