# Shared helpers of Orvo's batch scripts, sourced by each of them:
#   case $0 in */*) . "${0%/*}/orvoscripts.sh" ;; *) . ./orvoscripts.sh ;; esac
# POSIX sh. Every file name is handled as one quoted word: nothing in a name
# is expanded or run. Each script prints what it runs, so the console
# window shows it. A compile is the common job: its helpers set `orvo_value`
# instead of printing, so it starts no subshell and no program but TeX's.

case $0 in
    */*) orvo_dir=${0%/*}; orvo_dir=${orvo_dir:-/} ;;
    *) orvo_dir=. ;;
esac

# Prints a command line as it runs, quoting words that hold anything
# special.
orvo_show() {
    _show_line=
    for _show_word in "$@"; do
        case $_show_word in
            '' | *[!A-Za-z0-9_./:=+,@%-]*)
                _show_word="'$(printf '%s' "$_show_word" | sed "s/'/'\\\\''/g")'" ;;
        esac
        _show_line="$_show_line${_show_line:+ }$_show_word"
    done
    printf '%s\n' "$_show_line"
}

# Shows the command, then runs it; returns its status.
orvo_run() {
    orvo_show "$@"
    "$@"
}

orvo_usage() {
    printf 'usage: %s\n' "$1" >&2
    exit 2
}

# The command processor that runs programs and scripts for the scripts.
orvo_cmd() {
    if [ -x "$orvo_dir/orvocmd" ]; then
        printf '%s\n' "$orvo_dir/orvocmd"
    elif [ -n "${COMSPEC:-}" ]; then
        printf '%s\n' "$COMSPEC"
    else
        printf '%s\n' orvocmd
    fi
}

# The file the workbench means by a derived name: the name itself when it
# exists, else a file of the same folder whose name differs only in case
# (TeX writes paper.dvi, the workbench says PAPER.DVI). Sets `orvo_value` to
# the name found, or to the name unchanged and returns 1 when there is none.
orvo_set_found_file() {
    orvo_value=$1
    [ -e "$1" ] && return 0
    case $1 in
        */*) _find_dir=${1%/*}; _find_dir=${_find_dir:-/} ;;
        *) _find_dir=. ;;
    esac
    _find_pattern=$(printf '%s\n' "${1##*/}" | sed 's/[][*?\\]/\\&/g')
    _find_found=$(find "$_find_dir" -mindepth 1 -maxdepth 1 -iname "$_find_pattern" -print 2>/dev/null | head -n 1)
    [ -n "$_find_found" ] || return 1
    orvo_value=$_find_found
}
# The same, printed.
orvo_find_file() {
    orvo_set_found_file "$1"
    _find_status=$?
    printf '%s\n' "$orvo_value"
    return "$_find_status"
}

# The name without its extension (the folder stays): what TeX calls the job.
orvo_set_base() {
    case ${1##*/} in
        *.*) orvo_value=${1%.*} ;;
        *) orvo_value=$1 ;;
    esac
}
orvo_base() {
    orvo_set_base "$1"
    printf '%s\n' "$orvo_value"
}

# A format entry's program: a leading "&web2cbin" (any case) stands for the
# distribution's program folder UTILSDIR, or for PATH when that is not set.
orvo_set_program() {
    case $1 in
        [\&][Ww][Ee][Bb]2[Cc][Bb][Ii][Nn]*)
            _program_name=${1#?????????}
            _program_name=${_program_name#/}
            if [ -n "${UTILSDIR:-}" ] && [ -x "${UTILSDIR%/}/$_program_name" ]; then
                orvo_value=${UTILSDIR%/}/$_program_name
            else
                orvo_value=$_program_name
            fi ;;
        *) orvo_value=$1 ;;
    esac
}

# The main file as TeX's first input line: a name with blanks, or one that
# TeX would take for an option, a format or a command, in TeX's quotes.
orvo_set_tex_name() {
    case $1 in
        *[[:space:]]* | -* | [\&\\*]*) orvo_value="\"$1\"" ;;
        *) orvo_value=$1 ;;
    esac
}

orvo_newline='
'

# Sets orvo_value to the file name as a program's last argument: one that
# starts with "-" gets a "./" so that no program takes it for an option.
orvo_set_argument_name() {
    case $1 in -*) orvo_value=./$1 ;; *) orvo_value=$1 ;; esac
}

# The files of JOB that a LaTeX run reads back from the run before, besides
# its .aux and the .aux files of its \include'd parts.
orvo_run_inputs='toc lof lot loa out bbl ind gls nls nav snm'

# Sets orvo_aux to JOB's .aux without the lines LaTeX writes into every one
# (\relax and the page total), so that a fresh one with nothing else in it
# asks for no second run; empty when the file is missing or empty. The text
# itself is compared from run to run, and the bibliography and the parts
# are looked for in it: one sed for all of it.
orvo_read_aux() {
    orvo_aux=
    [ -s "$1.aux" ] || return 0
    orvo_aux=$(sed -e '/^\\relax *$/d' -e '/^\\gdef *\\@abspage@last{/d' -- "$1.aux")
}

# Sets orvo_value to the .aux files of the \include'd parts that JOB's .aux
# (as orvo_aux holds it) names, one a line; no program runs without one.
orvo_set_aux_parts() {
    orvo_value=
    case $orvo_aux in *'\@input{'*) ;; *) return 0 ;; esac
    orvo_value=$(printf '%s\n' "$orvo_aux" | sed -n 's/^\\@input{\(.*\)}$/\1/p')
}

# Sets orvo_state to one "CRC SIZE NAME" line for each of JOB's run inputs
# and \include'd parts' .aux files that holds anything, then the line
# "=aux" and JOB's .aux as orvo_read_aux last read it (the caller reads it
# first): the .aux last, so that a rerun names the file that made the .aux
# change. One cksum sums them all.
orvo_set_run_state() {
    _state_job=$1
    orvo_set_aux_parts
    _state_parts=$orvo_value
    set --
    for _state_ext in $orvo_run_inputs; do
        [ -s "$_state_job.$_state_ext" ] && set -- "$@" "$_state_job.$_state_ext"
    done
    while IFS= read -r _state_part; do
        [ -n "$_state_part" ] && [ -s "$_state_part" ] && set -- "$@" "$_state_part"
    done <<EOF
$_state_parts
EOF
    orvo_state=
    [ $# -eq 0 ] || orvo_state=$(cksum -- "$@")
    orvo_state="$orvo_state$orvo_newline=aux$orvo_newline$orvo_aux"
    return 0
}

# Runs COMMAND with its ARGUMENTS followed by the names of LIST, one a
# line, each one word and never expanded.
orvo_with_names() {
    _names_list=$1
    shift
    _names_ifs=$IFS
    IFS='
'
    set -f
    # shellcheck disable=SC2086 # the list's lines, split on purpose
    set -- "$@" $_names_list
    set +f
    IFS=$_names_ifs
    "$@"
}

# Sets orvo_value to the name of the first file whose line is in one state
# and not in the other, or to JOB's .aux when only its text differs;
# returns 1 when the two states are the same. STATE STATE JOB.
orvo_set_changed_file() {
    [ "$1" = "$2" ] && return 1
    _changed_sums1=${1%%"$orvo_newline=aux$orvo_newline"*}
    _changed_sums2=${2%%"$orvo_newline=aux$orvo_newline"*}
    orvo_value=$3.aux
    [ "$_changed_sums1" = "$_changed_sums2" ] && return 0
    for _changed_pair in "$_changed_sums1|$_changed_sums2" "$_changed_sums2|$_changed_sums1"; do
        _changed_in=${_changed_pair#*|}
        while IFS= read -r _changed_line; do
            [ -n "$_changed_line" ] || continue
            case "
$_changed_in" in
                *"
$_changed_line
"*) ;;
                *) _changed_line=${_changed_line#* }; orvo_value=${_changed_line#* }; return 0 ;;
            esac
        done <<EOF
${_changed_pair%%|*}
EOF
    done
    return 0
}

# Sets orvo_value to the checksum lines of the files named, each found as
# TeX finds it (the current folder first, then kpsewhich); a file found
# nowhere gives a line of its own, so that its appearance counts.
orvo_set_found_sums() {
    _sums=
    for _sums_name in "$@"; do
        _sums_path=
        if [ -f "$_sums_name" ]; then
            _sums_path=$_sums_name
        else
            case $_sums_name in -*) ;; *) _sums_path=$(kpsewhich "$_sums_name" 2>/dev/null) ;; esac
        fi
        if [ -n "$_sums_path" ]; then
            _sums="$_sums$(cksum <"$_sums_path") $_sums_name
"
        else
            _sums="${_sums}missing $_sums_name
"
        fi
    done
    orvo_value=$_sums
}

# Runs TOOL (with its arguments) when FINGERPRINT differs from the one kept
# in STATE-FILE since the tool last succeeded, or when OUTPUT is missing.
# A success keeps the fingerprint there; a failure keeps nothing, and the
# same compile does not try the same input twice. Returns 1 when it did not
# run the tool.
orvo_run_when_changed() {
    _when_state=$1 _when_output=$2 _when_print=$3
    shift 3
    # As the state file reads back.
    _when_print=${_when_print%"$orvo_newline"}
    _when_old=
    if [ -f "$_when_state" ]; then
        while IFS= read -r _when_line; do _when_old="$_when_old$_when_line$orvo_newline"; done <"$_when_state"
        _when_old=${_when_old%"$orvo_newline"}
    fi
    if [ -f "$_when_output" ] && [ "$_when_old" = "$_when_print" ]; then return 1; fi
    case $orvo_tried in *"
$_when_state $_when_print
"*) return 1 ;; esac
    orvo_tried="$orvo_tried
$_when_state $_when_print
"
    orvo_run "$@"
    _when_status=$?
    # BibTeX says 1 for warnings (a missing entry), its output is made.
    if [ "$_when_status" -le 1 ]; then
        printf '%s\n' "$_when_print" >"$_when_state"
    else
        printf '%s\n' "${1##*/} failed (status $_when_status); the next compile tries again."
    fi
    return 0
}

# Biber for a biblatex document (a .bcf beside it), else BibTeX when the
# .aux names a database: run when the citations, the style or a database
# changed since the .bbl was made.
orvo_bibliography() {
    _bib_job=$1
    orvo_set_argument_name "$_bib_job"
    _bib_arg=$orvo_value
    if [ -s "$_bib_job.bcf" ]; then
        _bib_names=$(sed -n 's/.*<bcf:datasource[^>]*>\([^<]*\)<\/bcf:datasource>.*/\1/p' -- "$_bib_job.bcf")
        _bib_print=$(cksum <"$_bib_job.bcf")
        _bib_program=biber
    else
        # No program runs for a document without a bibliography: orvo_aux
        # (read after the run) names no database.
        case $orvo_aux in *'\bibdata{'*) ;; *) return 1 ;; esac
        # The citations of \include'd parts are in their own .aux files.
        orvo_set_aux_parts
        # The lines themselves are the fingerprint, with no program to sum them.
        _bib_print=$(orvo_with_names "$orvo_value" sed -n '/^\\\(citation\|bibstyle\|bibdata\){/p' -- \
            "$_bib_job.aux" 2>/dev/null)
        case $_bib_print in *'\bibdata{'*) ;; *) return 1 ;; esac
        _bib_data=${_bib_print#*'\bibdata{'}
        _bib_data=${_bib_data%%\}*}
        _bib_names=
        _bib_ifs=$IFS
        IFS=,
        set -f
        for _bib_name in $_bib_data; do
            case $_bib_name in '') continue ;; *.bib) ;; *) _bib_name=$_bib_name.bib ;; esac
            _bib_names="$_bib_names$_bib_name$orvo_newline"
        done
        set +f
        IFS=$_bib_ifs
        orvo_set_program '&web2cbin/bibtex'
        _bib_program=$orvo_value
    fi
    orvo_with_names "$_bib_names" orvo_set_found_sums
    orvo_run_when_changed "$_bib_job.orvo-bib" "$_bib_job.bbl" "$_bib_print
$orvo_value" "$_bib_program" "$_bib_arg"
}

# MakeIndex when the .idx changed since the .ind was made.
orvo_index() {
    [ -f "$1.idx" ] || return 1
    orvo_set_argument_name "$1.idx"
    _index_arg=$orvo_value
    _index_print=$(cksum <"$1.idx")
    orvo_set_program '&web2cbin/makeindex'
    orvo_run_when_changed "$1.orvo-idx" "$1.ind" "$_index_print" "$orvo_value" "$_index_arg"
}

# The most runs of one compile: MAXCOMPILERUNS, 5 when it is not set.
orvo_set_max_runs() {
    orvo_value=${MAXCOMPILERUNS:-5}
    case $orvo_value in
        '' | *[!0-9]* | 0*)
            printf '%s\n' "MAXCOMPILERUNS=$orvo_value is no number of runs; at most 5 runs."
            orvo_value=5 ;;
    esac
}

# Whether BibTeX (or Biber) and MakeIndex run when needed: AUTOBIBINDEX,
# on when it is not set.
orvo_auto_bib_index() {
    case ${AUTOBIBINDEX:-1} in
        0 | [Nn]* | [Oo][Ff][Ff]) return 1 ;;
    esac
    return 0
}

# Sets orvo_value to "pdf" or "dvi", what the format command (PROGRAM and
# its options) makes: the PDF engines make a PDF, an -output-format option
# decides instead.
orvo_set_output_kind() {
    case ${1##*/} in
        pdftex | pdflatex | luatex | lualatex | xetex | xelatex) orvo_value=pdf ;;
        *) orvo_value=dvi ;;
    esac
    shift
    for _kind_word in "$@"; do
        case $_kind_word in
            -output-format=dvi | --output-format=dvi) orvo_value=dvi ;;
            -output-format=pdf | --output-format=pdf) orvo_value=pdf ;;
        esac
    done
}

# Sets orvo_value to the options that let the previewers find a source
# line and the editor a place in the output: -synctex=1 for the engines
# that write SyncTeX into a PDF, and -src-specials alone for the DVI
# engines that write source specials (xdvi's search; no DVI previewer here
# reads SyncTeX, which costs a third of a LaTeX run). A format entry that
# names either option keeps its own. PROGRAM is the engine, ARGUMENTS the
# entry's options.
orvo_set_sync_options() {
    _sync_program=${1##*/}
    orvo_set_output_kind "$@"
    _sync_kind=$orvo_value
    shift
    _sync_synctex=1 _sync_specials=
    case $_sync_program in
        pdftex | pdflatex | etex | latex) [ "$_sync_kind" = dvi ] && _sync_synctex= _sync_specials=1 ;;
        luatex | lualatex | dviluatex | dvilualatex | xetex | xelatex) ;;
        tex) _sync_synctex= _sync_specials=1 ;;
        *) _sync_synctex= ;;
    esac
    for _sync_word in "$@"; do
        case $_sync_word in
            -synctex* | --synctex*) _sync_synctex= ;;
            -src* | --src*) _sync_specials= ;;
        esac
    done
    orvo_value="${_sync_synctex:+-synctex=1}${_sync_synctex:+${_sync_specials:+ }}${_sync_specials:+-src-specials}"
}

# Compiles FILE with the format command (program and options). After each
# run the bibliography and the index are brought up to date when they are
# on; then it runs again while a file the run reads changed or the log
# asks for a rerun, MAXCOMPILERUNS runs at most. Returns the last run's
# status.
orvo_compile() {
    _compile_file=$1
    shift
    [ $# -gt 0 ] || orvo_usage "no format command for $_compile_file"
    orvo_set_program "$1"
    _compile_program=$orvo_value
    shift
    orvo_set_sync_options "$_compile_program" "$@"
    # Plain option words: split on purpose, nothing in them expands.
    _compile_sync=$orvo_value
    orvo_set_tex_name "$_compile_file"
    _compile_input=$orvo_value
    orvo_set_base "${_compile_file##*/}"
    _compile_job=$orvo_value
    orvo_set_max_runs
    _compile_max=$orvo_value
    _compile_auto=
    orvo_auto_bib_index && _compile_auto=1
    orvo_tried=
    # A database edited since the last compile: its .bbl before the first run.
    orvo_read_aux "$_compile_job"
    if [ -n "$_compile_auto" ]; then
        orvo_bibliography "$_compile_job"
        orvo_index "$_compile_job"
    fi
    orvo_set_run_state "$_compile_job"
    _compile_before=$orvo_state
    _compile_run=1
    while :; do
        # shellcheck disable=SC2086 # the sync options, split on purpose
        orvo_run "$_compile_program" $_compile_sync "$@" "$_compile_input"
        _compile_status=$?
        [ "$_compile_status" -eq 0 ] || break
        orvo_read_aux "$_compile_job"
        if [ -n "$_compile_auto" ]; then
            orvo_bibliography "$_compile_job"
            orvo_index "$_compile_job"
        fi
        orvo_set_run_state "$_compile_job"
        _compile_reason=
        if orvo_set_changed_file "$_compile_before" "$orvo_state" "$_compile_job"; then
            _compile_reason="$orvo_value changed"
        elif orvo_set_found_file "$_compile_job.log" &&
            grep -q -i -E 'rerun to get|rerun latex|please rerun' -- "$orvo_value"; then
            _compile_reason="the log asks for it"
        fi
        [ -n "$_compile_reason" ] || break
        if [ "$_compile_run" -ge "$_compile_max" ]; then
            printf '%s\n' "Stopped after $_compile_run runs, the most allowed, though $_compile_reason: the document does not settle."
            break
        fi
        _compile_before=$orvo_state
        _compile_run=$((_compile_run + 1))
        printf '%s\n' "Run $_compile_run of at most $_compile_max: $_compile_reason"
    done
    return "$_compile_status"
}

# Replaces the virtual fonts of a DVI file by their real characters.
orvo_devirtualize() {
    if ! _devirt_dvi=$(orvo_find_file "$1"); then
        printf '%s\n' "No DVI file $1 to devirtualize."
        return 1
    fi
    case $_devirt_dvi in
        */*) _devirt_tmp="${_devirt_dvi%/*}/_orvo_devirt_$$.dvi" ;;
        *) _devirt_tmp="./_orvo_devirt_$$.dvi" ;;
    esac
    if orvo_run dvicopy "$_devirt_dvi" "$_devirt_tmp"; then
        mv -f -- "$_devirt_tmp" "$_devirt_dvi"
    else
        _devirt_status=$?
        rm -f -- "$_devirt_tmp"
        return "$_devirt_status"
    fi
}

# The value of NAME= in a settings file with CR LF lines.
orvo_setting() {
    sed -n "s/^$1=//p" "$2" | tr -d '\r' | head -n 1
}

# Starts a previewer command (blanks separate its words, nothing in it is
# expanded) on FILE and leaves it running. The block compile's PDF goes the
# way Preview goes: the whole entry as one command line (its quotes
# grouping words, as the workbench splits it) with the name without
# extension, so the list's `sh -c "exec zathura \"$0.pdf\""` entries work.
orvo_view() {
    _view_file=$2
    set -f
    # shellcheck disable=SC2086 # the command's words, on purpose
    set -- $1
    set +f
    [ $# -gt 0 ] || return 0
    orvo_show "$@" "$_view_file"
    "$(orvo_cmd)" "$@" "$_view_file" </dev/null >/dev/null 2>&1 &
}
orvo_view_line() {
    printf '%s\n' "$1 $2"
    "$(orvo_cmd)" "$1 $2" </dev/null >/dev/null 2>&1 &
}

# The conversion scripts of CONVERT/: each takes its input's name (in the
# current folder) and the output file, and writes exactly that file.

# Ends the script when PROGRAM is not installed, naming the Debian PACKAGE
# that brings it.
orvo_need() {
    command -v "$1" >/dev/null 2>&1 && return 0
    printf '%s is not installed: install the Debian package %s\n' "$1" "$2" >&2
    exit 127
}

# Sets orvo_input and orvo_output from the two arguments, written so that
# no converter takes a name for an option (or "-" for standard input); a
# missing input ends the script.
orvo_conversion_names() {
    [ $# -eq 2 ] && [ -n "$1" ] && [ -n "$2" ] || orvo_usage "${0##*/} INPUT OUTPUT"
    case $1 in -*) orvo_input=./$1 ;; *) orvo_input=$1 ;; esac
    case $2 in -*) orvo_output=./$2 ;; *) orvo_output=$2 ;; esac
    # Some converters write an empty output for a missing input.
    if [ ! -f "$orvo_input" ]; then
        printf '%s: no such file\n' "$1" >&2
        exit 1
    fi
}

# Runs a converter that writes to standard output into a temporary file
# beside orvo_output, which becomes orvo_output only when the converter
# succeeded: a failed conversion leaves no half-written output.
orvo_convert_to_output() {
    orvo_show "$@" ">" "$orvo_output"
    _convert_tmp=$(mktemp "$orvo_output.XXXXXX") || return 1
    # The permissions a new file gets, not mktemp's private ones.
    chmod "$(umask -S | tr -d x)" "$_convert_tmp"
    if "$@" >"$_convert_tmp"; then
        mv -f -- "$_convert_tmp" "$orvo_output"
    else
        _convert_status=$?
        rm -f -- "$_convert_tmp"
        return "$_convert_status"
    fi
}

# The source NAME (in the current folder) as Metafont or MetaPost reads it:
# a plain name as it is; a name they cannot read or name their outputs by
# (blanks, quotes, a leading "-", "&" or "\\") through a link of a plain
# name beside it. Sets orvo_value to the name to read and orvo_input_link.
orvo_set_tool_input() {
    orvo_input_link=
    case $1 in
        *[!A-Za-z0-9._+,=@%-]* | -* | '')
            orvo_input_link="_orvo_input_$$.${1##*.}"
            ln -s -- "$1" "$orvo_input_link" || return 1
            orvo_value=$orvo_input_link ;;
        *) orvo_value=$1 ;;
    esac
}
# After the run: the link goes, and the outputs named after it (LINK.log,
# LINK.1, LINK-1.mps ...) take the job name JOB, also in the recorder's
# list of them.
orvo_drop_input_link() {
    [ -n "$orvo_input_link" ] || return 0
    _link_job=${orvo_input_link%.*}
    rm -f -- "$orvo_input_link" "$_link_job.mpx"
    for _link_output in "$_link_job"*; do
        [ -f "$_link_output" ] || continue
        mv -f -- "$_link_output" "$1${_link_output#"$_link_job"}"
    done
    if [ -f "$1.fls" ]; then
        LINK=$_link_job JOB=$1 awk 'index($0, "OUTPUT " ENVIRON["LINK"]) == 1 {
            print "OUTPUT " ENVIRON["JOB"] substr($0, length(ENVIRON["LINK"]) + 8); next } { print }' \
            "$1.fls" >"$1.fls.tmp" && mv -f -- "$1.fls.tmp" "$1.fls"
    fi
}

# Goes into the folder of FILE and sets orvo_value to its name there.
orvo_enter_folder_of() {
    case $1 in
        */*)
            _enter_folder=${1%/*}
            _enter_folder=${_enter_folder:-/}
            orvo_show cd "$_enter_folder"
            cd -- "$_enter_folder" || return 1 ;;
    esac
    orvo_value=${1##*/}
}

# The %%BoundingBox of a PostScript file: its four numbers, or nothing.
orvo_bounding_box() {
    sed -n 's/^%%BoundingBox:[[:space:]]*\(-\{0,1\}[0-9][0-9.]*[[:space:]][[:space:]]*-\{0,1\}[0-9][0-9.]*[[:space:]][[:space:]]*-\{0,1\}[0-9][0-9.]*[[:space:]][[:space:]]*-\{0,1\}[0-9][0-9.]*\).*/\1/p' "$1" | head -n 1
}
