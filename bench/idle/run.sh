#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The idle cost of the built game on a virtual display of its own, beside a sleeping process: a
# copy of the build's game with its skins, the player of bench/startup/registry.reg (the shipped
# folder skin, every sound on), sounds played on SDL's silent device.
# usage: bench/idle/run.sh <build folder> [--window=S] [benchmark flags]
set -euo pipefail
build=$(realpath "$1")
shift
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$build/kestrove" "$build/kestrove.txt" "$work/"
cp -r "$build/SKINS" "$work/SKINS"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
export SDL_AUDIODRIVER=dummy
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/Kestrove 2000"
cp "$here/../startup/registry.reg" "$XDG_CONFIG_HOME/Kestrove 2000/registry.reg"

"$here/../../tests/e2e/with_xvfb.sh" "$build/bench/kestrove_idle_bench" --game="$work/kestrove" "$@"
