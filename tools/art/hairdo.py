# strands per character in SVG units of the body frame: (x, y, rotDeg, form, colour, length, behind)
D, S, W = 0, 1, 2
TONES = [  # base, shade, highlight
    ('#3b3444', '#201a28', '#6e6480'),  # black
    ('#8c5430', '#5c3418', '#c68a58'),  # brown
    ('#f5cf58', '#cf9a2c', '#fff1aa'),  # blonde
    ('#ea762c', '#b04a16', '#ffb476'),  # ginger
    ('#ff8cc2', '#d6508e', '#ffd2e8'),  # pink
    ('#6cc6f2', '#3a8ac8', '#c4eeff'),  # sky blue
    ('#6ed072', '#3a9a4a', '#c4f4b4'),  # green
    ('#a472e2', '#6a42b2', '#dec4ff'),  # purple
]
HAIR = {
 'buggi': [
    (0, -62, 180, W, 5, 0.95, True), (-8, -62, 200, W, 5, 0.85, True), (8, -62, 160, W, 5, 0.85, True),
    (-15, -58, 222, W, 5, 0.7, True), (15, -58, 138, W, 5, 0.7, True),
    (-12, -69, -58, D, 5, 0.6, False), (-4, -72, -30, W, 5, 0.62, False), (5, -72, 28, W, 5, 0.62, False),
    (13, -69, 55, D, 5, 0.6, False), (0, -73, 4, S, 7, 0.6, False)],
 'mummy': [
    (-31, -54, -10, W, 3, 1.5, True), (31, -54, 10, W, 3, 1.5, True), (-35, -42, -18, W, 3, 1.3, True), (35, -42, 18, W, 3, 1.3, True),
    (-22, -63, -62, W, 3, 1.0, True), (22, -63, 62, W, 3, 1.0, True),
    (-7, -71, -40, W, 3, 0.65, False), (7, -71, 40, W, 3, 0.65, False), (-17, -67, -62, D, 3, 0.6, False),
    (17, -67, 62, D, 3, 0.6, False), (0, -73, 0, S, 3, 0.6, False)],
 'franki': [
    (-24, -70, 190, D, 0, 0.6, True), (-8, -72, 180, D, 0, 0.66, True), (8, -72, 180, D, 0, 0.62, True), (24, -70, 170, D, 0, 0.6, True),
    (-37, -62, -22, D, 0, 0.7, True), (37, -62, 22, D, 0, 0.7, True),
    (-28, -75, -6, D, 0, 0.6, False), (-18, -76, 4, D, 0, 0.6, False), (-6, -76, -4, D, 7, 0.6, False),
    (6, -76, 5, D, 0, 0.62, False), (18, -76, -3, D, 0, 0.6, False), (28, -75, 7, D, 0, 0.6, False)],
 'pampkin': [
    (-14, -66, 205, S, 6, 0.8, True), (14, -66, 155, S, 6, 0.8, True),
    (-42, -52, -16, S, 6, 1.2, True), (42, -52, 16, S, 6, 1.2, True), (-46, -38, -24, S, 6, 1.0, True), (46, -38, 24, S, 6, 1.0, True),
    (-24, -66, -35, S, 6, 0.6, False), (24, -66, 35, S, 6, 0.6, False), (-11, -71, -14, W, 6, 0.6, False), (11, -71, 14, W, 6, 0.6, False)],
 'minotavr': [
    (0, -66, 180, S, 1, 0.8, True), (-9, -66, 200, S, 1, 0.72, True), (9, -66, 160, S, 1, 0.72, True),
    (-16, -63, 220, D, 1, 0.6, True), (16, -63, 140, D, 1, 0.6, True),
    (-5, -73, -14, S, 1, 0.6, False), (5, -73, 14, S, 1, 0.6, False), (-14, -70, -40, S, 1, 0.6, False),
    (14, -70, 40, S, 1, 0.6, False), (0, -74, 0, W, 3, 0.6, False)],
 'rabbit': [
    (-30, -50, -8, D, 4, 1.3, True), (30, -50, 8, D, 4, 1.3, True), (-34, -38, -14, D, 4, 1.1, True), (34, -38, 14, D, 4, 1.1, True),
    (0, -64, 180, S, 4, 0.75, True),
    (-19, -63, -42, D, 4, 0.62, False), (-7, -68, -16, D, 4, 0.6, False), (7, -68, 16, D, 4, 0.6, False), (19, -63, 42, D, 4, 0.62, False),
    (-28, -56, -10, S, 4, 0.9, False), (28, -56, 10, S, 4, 0.9, False)],
 'scarecrow': [
    (-26, -62, 235, D, 2, 0.9, True), (-12, -68, 200, D, 2, 1.0, True), (2, -70, 176, D, 2, 1.1, True), (16, -68, 150, D, 3, 0.9, True),
    (28, -60, 122, D, 2, 0.8, True), (-32, -42, -78, D, 2, 0.8, True), (32, -40, 80, D, 2, 0.75, True),
    (-12, -71, -30, D, 2, 0.6, False), (6, -72, 22, D, 2, 0.6, False), (-23, -66, -58, W, 2, 0.6, False), (18, -68, 48, D, 2, 0.6, False)],
 'vampi': [
    (-36, -50, -14, W, 7, 1.45, True), (36, -50, 14, W, 7, 1.45, True), (-39, -36, -22, W, 7, 1.2, True), (39, -36, 22, W, 7, 1.2, True),
    (0, -66, 180, S, 7, 0.7, True),
    (-3, -71, -72, D, 7, 0.9, False), (3, -71, 72, D, 7, 0.9, False), (-15, -67, -52, W, 7, 0.7, False), (15, -67, 52, W, 7, 0.7, False),
    (-25, -60, -30, W, 7, 0.65, False), (25, -60, 30, W, 7, 0.65, False)],
}
FORMS = ['hair_D', 'hair_S', 'hair_W']

def compose_lines(key, dress, ox=0.0, oy=0.0, scale=1.0):
    out = []
    def strand(s):
        x, y, r, form, col, ln, beh = s
        b, sh, hi = TONES[col]
        return (f'{FORMS[form]} {ox + x/100*scale:.4f} {oy - y/100*scale:.4f} {r} {scale} {ln*scale} '
                f'#ff00ff={b} #b000b0={sh} #ff99ff={hi}')
    for s in HAIR[key]:
        if s[6]: out.append(strand(s))
    out.append(f'ch_{key}_body {ox} {oy} 0 {scale} {scale}')
    if dress is not None: out.append(f'ch_{key}_dress{dress} {ox} {oy} 0 {scale} {scale}')
    for s in HAIR[key]:
        if not s[6]: out.append(strand(s))
    return out
