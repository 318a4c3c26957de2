# The answers a student gives for one student number, worked out by hand
# from the exercise's rules, as shell assignments:
#   awk -v number=1200 -f answers.awk
# Every answer is the whole number nearest the exact value, which the checks
# accept (they allow a difference below 1).

function nearest(x) { return int(x + 0.5) }

# Half to even, as the data screen rounds the width.
function half_even(x,    f) {
    f = int(x)
    if (x - f == 0.5) return (f % 2 == 0) ? f : f + 1
    return nearest(x)
}

BEGIN {
    k1 = substr(number, length(number), 1) + 0
    K2 = substr(number, length(number) - 1, 1) + 0
    c1 = 20 * k1 + 100
    width = half_even(K2 * 0.5 + 1)
    area = width * 5 * width
    mass = 2 * k1 + 10
    armLong = 10 * K2 + 120
    force = nearest(armLong / 90 * (10 * mass))
    # The stress is checked against the student's own force and area.
    stress = nearest(force / area)
    printf "k1=%d K2=%d c1=%d area=%d force=%d stress=%d\n", k1, K2, c1, area, force, stress

    # Creep law: l = c1 (1 + 0.05 (k1 + 1) + 0.02 t^(1/n)), t = 168 h per row.
    n = (k1 < 6) ? 3 : 4
    step = (k1 < 5) ? 10 : 20
    printf "elongations=("
    for (row = 0; row < 10; row++) {
        t = 168 * row
        l = c1 * (1 + 0.05 * (k1 + 1) + 0.02 * t ^ (1 / n))
        b[row] = nearest(l - c1)
        printf " %d", b[row]
    }
    printf " )\n"

    # Where each diagram point's circle lies, in pixels of the diagram window
    # (15 twips to the pixel): its centre, from the plotting transform.
    printf "point_x=("
    for (row = 0; row < 10; row++) {
        left = (row == 0) ? 1305 : 10680 / 3600 * row * 168 + 1380 - 75
        printf " %d", nearest(left / 15 + 5)
    }
    printf " )\npoint_y=("
    for (row = 0; row < 10; row++) {
        v = sprintf("%.2f", b[row] / c1 * 100) + 0
        top = 9480 - v * 7200 / (6 * step) - 128
        printf " %d", nearest(top / 15 + 8.5)
    }
    printf " )\n"
}
