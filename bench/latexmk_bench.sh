#!/bin/sh
# latexmk_bench.sh STAGE-FOLDER
# Compiles each document of bench/documents/ from a clean folder once as
# the console runs Orvo's Compile (orvocmd and COMPILER.BTM of the staged
# program, bibliography and index on) and once with `latexmk -dvi`, and
# prints per document the LaTeX runs, the seconds and whether the result is
# complete: nothing undefined and no rerun asked for in the final log.
set -eu
[ $# -eq 1 ] || { printf 'usage: %s STAGE-FOLDER\n' "$0" >&2; exit 2; }
stage=$(cd "$1" && pwd)
documents=$(cd "$(dirname "$0")/documents" && pwd)
command -v latexmk >/dev/null || { printf 'latexmk is not installed: scripts/install-deps\n' >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
seconds() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.3f", to - from }'; }

# 1 when the log of a finished compile holds no undefined reference or
# citation and asks for no rerun, else 0.
complete_log() {
    if grep -q -i -E 'undefined|rerun' "$1"; then echo 0; else echo 1; fi
}

# A clean folder with the document and the shipped database.
fresh() {
    rm -rf "${work:?}/$1"
    mkdir "$work/$1"
    cp "$documents/$2" "$documents/bench.bib" "$work/$1/"
}

for file in toc30.tex cite20.tex index100.tex; do
    name=${file%.tex}
    fresh orvo "$file"
    start=$(now)
    (cd "$work/orvo" && MAXCOMPILERUNS=5 AUTOBIBINDEX=1 "$stage/orvocmd" /c "$stage/COMPILER.BTM" "$file" N latex \
        -interaction=nonstopmode >output 2>&1)
    end=$(now)
    printf '%s_runs_orvo: %s\n' "$name" "$(grep -c '^latex ' "$work/orvo/output")"
    printf '%s_seconds_orvo: %s\n' "$name" "$(seconds "$start" "$end")"
    printf '%s_complete_orvo: %s\n' "$name" "$(complete_log "$work/orvo/$name.log")"

    fresh latexmk "$file"
    start=$(now)
    # -pdf- keeps a system LatexMk that asks for PDF from adding a step.
    (cd "$work/latexmk" && latexmk -dvi -pdf- -ps- -interaction=nonstopmode "$file" >output 2>&1)
    end=$(now)
    printf '%s_runs_latexmk: %s\n' "$name" "$(grep -c "^Running 'latex " "$work/latexmk/output")"
    printf '%s_seconds_latexmk: %s\n' "$name" "$(seconds "$start" "$end")"
    printf '%s_complete_latexmk: %s\n' "$name" "$(complete_log "$work/latexmk/$name.log")"
done
