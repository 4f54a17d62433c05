# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets: one line per reader of outside data, its sources relative to this folder.
# The fuzz build (fuzz/CMakeLists.txt) makes libFuzzer programs of them; the game's own build
# (tests/fuzz) replays each one's seed corpus in fuzz/corpus/<name>/ as a test.
add_kestrove_fuzzer(registry registry.cpp)
add_kestrove_fuzzer(debug_file debug_file.cpp ../tools/kestrove-debug/DebugFile.cpp)
add_kestrove_fuzzer(ini_import ini_import.cpp)
add_kestrove_fuzzer(ini_import_store ini_import_store.cpp)
add_kestrove_fuzzer(wave_list wave_list.cpp)
add_kestrove_fuzzer(wav_image wav_image.cpp)
add_kestrove_fuzzer(wad wad.cpp)
add_kestrove_fuzzer(skin_files skin_files.cpp)
add_kestrove_fuzzer(skin_strip skin_strip.cpp)
add_kestrove_fuzzer(module_icon module_icon.cpp)
