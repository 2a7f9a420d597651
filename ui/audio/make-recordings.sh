#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Synthesizes the four placeholder adhan recordings into OUTDIR:
# yahya.mp3, mustafa.mp3, yusuf.mp3 and awaab.mp3 (see README.txt).
# Each is a sung-style phrase in its own maqam, built from harmonic partials whose phase is
# carried across every note, glide and vibrato step, so the line is continuous and click-free.
# Needs sox and lame. The output is the same on every run.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
out=$1
for tool in sox lame; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
export LC_ALL=C # decimal points, whatever the builder's locale

# Writes one sox effects chain per line: a segment of constant or linearly swept pitch.
# Melody tokens are "degree:seconds" (degree counts scale steps from the tonic; 7 is the
# octave, -1 the step below) or "r:seconds" for a breath between phrases.
plan() { # tonic scale-cents weights vibrato-hz vibrato-cents melody
    awk -v rate="$rate" -v tonic="$1" -v scale="$2" -v weights="$3" -v vhz="$4" -v vcents="$5" \
        -v melody="$6" '
    function frac(x) { return x - int(x) }
    function pitch(deg,    n, oct, i) {
        n = nscale; oct = int(deg / n); if (deg < oct * n) oct--
        i = deg - oct * n
        return tonic * 2 ^ ((cents[i + 1] + 1200 * oct) / 1200)
    }
    # The mix of partials, normalised so their sum can never pass full scale.
    function remix(    h, sum, s) {
        for (h = 1; h <= nh; h++) sum += w[h]
        s = "remix "
        for (h = 1; h <= nh; h++) s = s (h > 1 ? "," : "") h "v" sprintf("%.5f", w[h] / sum)
        return s
    }
    # Partial h starts at the phase the previous segment left it at (sox takes percent).
    function seg(f1, f2, secs, extra,    n, h, s) {
        n = int(secs * rate + 0.5)
        if (n < 1) return
        s = "synth " n "s"
        for (h = 1; h <= nh; h++) {
            s = s " sine " sprintf("%.4f", h * f1)
            if (f2 != f1) s = s ":" sprintf("%.4f", h * f2)
            s = s " 0 " sprintf("%.6f", frac(h * cycles) * 100)
        }
        print s " " mix (extra != "" ? " " extra : "")
        cycles = frac(cycles + n / rate * (f1 + f2) / 2)
        first = 0
        cur = f2
    }
    function rest(secs,    n, h, s) {
        n = int(secs * rate + 0.5)
        s = "synth " n "s"
        for (h = 1; h <= nh; h++) s = s " sine 0"
        print s " " mix
        cur = 0; cycles = 0; first = 1
    }
    function note(f, secs, last,    glide, left, onset, tail, q, k, j, depth, target, fin) {
        glide = (cur > 0 && cur != f) ? (secs * 0.3 < 0.09 ? secs * 0.3 : 0.09) : 0
        if (glide > 0) seg(cur, f, glide, "")
        left = secs - glide
        fin = last ? "fade q 0 -0 " sprintf("%.3f", left < 0.7 ? left : 0.7) : ""
        q = 1 / (4 * vhz)
        tail = last ? 0.7 : 0
        # Long notes bloom into vibrato after a plain onset, as a voice does.
        if (left - tail > 0.6) {
            k = 2 * int((left - tail - 0.25) / (2 * q))
            onset = left - tail - k * q
            seg(f, f, onset, first ? "fade q 0.15" : "")
            for (j = 0; j < k; j++) {
                depth = (2 ^ (vcents / 1200) - 1) * ((j + 1) / 8 < 1 ? (j + 1) / 8 : 1)
                target = (j % 4 == 0) ? f * (1 + depth) : (j % 4 == 2) ? f * (1 - depth) : f
                seg(cur, target, q, "")
            }
            if (tail > 0) seg(f, f, tail, fin)
        } else {
            seg(f, f, left, first ? "fade q 0.15 " fin : fin)
        }
    }
    BEGIN {
        nscale = split(scale, cents, " ")
        nh = split(weights, w, " ")
        mix = remix()
        ntok = split(melody, tok, " ")
        cur = 0; cycles = 0; first = 1
        for (t = 1; t <= ntok; t++) {
            split(tok[t], p, ":")
            if (p[1] == "r") { rest(p[2]); continue }
            last = (t == ntok) || (substr(tok[t + 1], 1, 2) == "r:")
            note(pitch(p[1] + 0), p[2] + 0, last)
        }
    }'
}

# voice NAME TITLE TONIC-HZ SCALE-CENTS PARTIAL-WEIGHTS VIBRATO-HZ VIBRATO-CENTS MELODY
voice() {
    local name=$1 title=$2 partials
    partials=$(wc -w <<<"$5")
    plan "$3" "$4" "$5" "$6" "$7" "$8" >"$work/$name.chains"
    sox -R -r "$rate" -c "$partials" -n -b 32 -e float "$work/$name-dry.wav" \
        --effects-file "$work/$name.chains"
    # A soft "ah" colour, a hall around it, and a long fade into the reverb tail. The fade
    # gets its end in samples: after reverb, sox misjudges the length that "-0" stands for.
    local samples
    samples=$(( $(soxi -s "$work/$name-dry.wav") + 3 * rate ))
    sox -R "$work/$name-dry.wav" -b 16 "$work/$name.wav" \
        gain -9 highpass 90 equalizer 650 1.2q 3 equalizer 1150 1.5q 2 equalizer 2800 1.5q 2 \
        lowpass 4500 pad 0 3 reverb 60 55 90 100 20 -4 channels 1 fade q 0 "${samples}s" 2.5 norm -3
    lame --quiet --noreplaygain -m m -b 112 \
        --tt "$title (synthesized placeholder)" --ta "Noorvale" \
        "$work/$name.wav" "$out/$name.mp3"
}

# The voices are independent: make them side by side.
pids=()

# Bayati on D: a slow rise to the fourth, a higher answer, the octave, and a settling descent.
voice yahya "Adhan - Voice 1" 146.83 "0 150 300 500 700 800 1000" \
    "1 .55 .38 .30 .22 .12 .07 .04 .03 .02 .015 .01" 5.2 28 \
    "0:1.3 1:0.3 2:0.45 3:1.7 2:0.28 3:0.28 2:0.28 1:0.3 2:0.5 1:0.3 0:1.9 r:1.15
     2:0.7 3:0.5 4:2.0 5:0.28 4:0.28 3:0.3 4:0.3 5:0.35 4:0.3 3:0.4 2:0.3 3:1.8 r:1.15
     4:0.6 5:0.5 7:1.6 6:0.3 5:0.3 6:0.3 5:0.3 4:0.45 3:0.35 4:0.35 3:0.3 2:0.4 3:1.8 r:1.15
     3:0.6 2:0.4 3:0.35 2:0.3 1:0.3 2:0.9 1:0.3 0:0.35 1:0.3 2:0.3 1:0.35 0:2.4" &
pids+=($!)

# Hijaz on E: the augmented second between the second and third steps carries it.
voice mustafa "Adhan - Voice 2" 164.81 "0 100 400 500 700 800 1000" \
    "1 .45 .42 .25 .25 .10 .08 .05 .03 .02 .015 .01" 5.5 30 \
    "0:1.1 1:0.3 2:1.6 3:0.28 2:0.28 1:0.3 2:0.3 1:0.35 0:2.0 r:1.1
     2:0.6 3:0.45 4:1.8 5:0.28 4:0.28 3:0.3 2:0.5 3:0.3 2:0.28 1:0.35 2:1.9 r:1.1
     4:0.5 5:0.4 4:0.35 3:0.35 2:0.6 1:0.3 2:0.3 1:0.3 0:0.5 -1:0.4 0:2.4" &
pids+=($!)

# Rast on C: bright and open, climbing to the octave before coming home.
voice yusuf "Adhan - Voice 3" 130.81 "0 200 350 500 700 900 1050" \
    "1 .60 .30 .22 .15 .10 .05 .03 .02 .015 .01 .008" 5.0 25 \
    "0:1.2 2:0.5 4:1.8 5:0.3 4:0.3 3:0.3 4:0.3 3:0.3 2:0.5 3:0.3 2:0.3 1:0.3 2:1.9 r:1.2
     4:0.6 5:0.4 7:1.9 6:0.3 5:0.3 6:0.35 5:0.3 4:0.6 5:0.3 4:0.3 3:0.35 4:1.8 r:1.2
     4:0.5 5:0.3 4:0.3 3:1.3 r:1.0
     4:0.5 3:0.4 2:0.6 1:0.3 2:0.3 1:0.3 0:0.5 1:0.3 2:0.35 1:0.3 0:2.6" &
pids+=($!)

# Saba on C sharp: close steps around the diminished fourth, low and inward.
voice awaab "Adhan - Voice 4" 138.59 "0 150 300 400 700 800 1000" \
    "1 .50 .40 .32 .18 .14 .06 .04 .03 .02 .015 .01" 5.3 32 \
    "0:1.0 1:0.35 2:1.5 3:0.6 2:0.3 1:0.3 2:0.3 1:0.35 0:2.0 r:1.0
     3:0.5 4:0.4 3:0.3 2:0.3 3:1.7 r:1.0
     2:0.5 3:0.9 4:0.35 5:0.3 4:0.3 3:1.2 2:0.3 3:0.3 2:0.3 1:0.35 2:0.3 1:0.3 0:2.3" &
pids+=($!)

for pid in "${pids[@]}"; do wait "$pid"; done
