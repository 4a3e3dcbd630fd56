# One deb822 sources file of the system's, with only its entries for this release (Suites
# naming the codename `c`, or one of its -updates or -security suites) that are enabled and
# carry binary packages, as source entries.
function flush() {
    if (n && keep && enabled && binary) {
        for (i = 1; i <= n; i++) print lines[i]
        print ""
    }
    n = 0; keep = 0; enabled = 1; binary = 0
}
BEGIN { enabled = 1 }
/^[[:space:]]*$/ { flush(); next }
/^#/ { next }
{
    line = $0
    if ($1 == "Types:") {
        if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) binary = 1
        line = "Types: deb-src"
    }
    if ($1 == "Suites:" && $0 ~ "[[:space:]]" c "([-[:space:]]|$)") keep = 1
    if ($1 == "Enabled:" && $2 == "no") enabled = 0
    lines[++n] = line
}
END { flush() }
