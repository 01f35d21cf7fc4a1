#!/usr/bin/python3
"""Writes Lumbra's drawn assets into Resources/Lumbra_Lumbra.bundle: the moving
dot pattern, the icon's back side, the studio mark, the still icons and the
key frames of the consent pages' animations (every 30th frame is drawn; the
sequences skip the numbers in between)."""
import math
import os

out = os.path.join(os.path.dirname(__file__), '..', '..', 'Resources', 'Lumbra_Lumbra.bundle')


def write(name, body, w, h):
    with open(os.path.join(out, name + '.svg'), 'w') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">%s</svg>\n' % (w, h, w, h, body))


# Dots every 8.5 pixels in both directions, so the slide of 8.5 loops seamlessly.
write('MovingDotsPattern', ''.join('<circle cx="%g" cy="%g" r="1.1" fill="#000"/>' % (x, y)
                                   for x in (4.25, 12.75) for y in (4.25, 12.75)), 17, 17)

# The card's back: a soft violet gradient with a faint grid of glyph outlines.
grid = ''.join('<rect x="%d" y="%d" width="14" height="14" rx="3" fill="none" stroke="#fff" stroke-opacity="0.16"/>'
               % (14 + 26 * i, 14 + 26 * j) for i in range(4) for j in range(4))
write('AppIconMacBackside', '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
      '<stop offset="0" stop-color="#6b5bd6"/><stop offset="1" stop-color="#2e2a6b"/></linearGradient></defs>'
      '<rect width="128" height="128" rx="12" fill="url(#g)"/>' + grid +
      '<text x="64" y="76" font-family="sans-serif" font-size="34" font-weight="700" text-anchor="middle" fill="#fff" fill-opacity="0.85">U+</text>',
      128, 128)

# The studio's mark beside the copyright line: three stacked bars and a dot.
write('TallowbyIconAboutView', '<rect x="0" y="1" width="14" height="2.4" rx="1.2"/><rect x="0" y="5" width="10" height="2.4" rx="1.2"/>'
      '<rect x="0" y="9" width="14" height="2.4" rx="1.2"/><circle cx="19" cy="6.2" r="2.6"/>', 22, 12)

write('star.fill', '<path d="M12 1.8l3.1 6.6 7.2.9-5.3 5 1.4 7.1L12 17.9l-6.4 3.5 1.4-7.1-5.3-5 7.2-.9z"/>', 24, 24)
write('doc.text', '<path d="M14 4h36l18 18v52a6 6 0 0 1-6 6H14a6 6 0 0 1-6-6V10a6 6 0 0 1 6-6z" fill="none" stroke="#000" stroke-width="5"/>'
      '<path d="M50 4v18h18" fill="none" stroke="#000" stroke-width="5"/>'
      + ''.join('<rect x="20" y="%d" width="%d" height="5" rx="2.5"/>' % (34 + 11 * i, 36 if i % 2 else 28) for i in range(4)), 76, 84)
write('privacyHandshake', '<path d="M6 44l18-18 14 6 10-8 14 4 18 16-8 8-22 16a6 6 0 0 1-8 0L6 52z" fill="none" stroke="#000" stroke-width="5" stroke-linejoin="round"/>'
      '<path d="M30 46l10 8M38 40l12 10M46 34l12 10" stroke="#000" stroke-width="4" stroke-linecap="round"/>', 86, 84)

page = 'M22 10h44l16 16v62a6 6 0 0 1-6 6H22a6 6 0 0 1-6-6V16a6 6 0 0 1 6-6z'
for n in range(0, 271, 30):
    t = n / 270
    # Background: the page, breathing slightly.
    s = 1 + 0.03 * math.sin(t * 2 * math.pi)
    write('terms-of-use-background-%d' % n,
          '<g transform="translate(52 52) scale(%.4f) translate(-52 -52)"><path d="%s"/></g>' % (s, page), 104, 104)
    # Foreground: the lines of text written in one after another, then a tick.
    lines = ''
    for i in range(5):
        grow = max(0.0, min(1.0, t * 6 - i))
        if grow > 0:
            lines += '<rect x="28" y="%d" width="%.2f" height="5" rx="2.5"/>' % (34 + 11 * i, grow * (40 if i % 2 == 0 else 30))
    tick = '<path d="M56 78l7 7 14-16" fill="none" stroke="#000" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>' if t > 0.85 else ''
    write('terms-of-use-foreground-%d' % n, lines + tick, 104, 104)

for n in range(0, 301, 30):
    t = n / 300
    # Each half of the handshake reaches in and draws back once per cycle.
    dx = 8 * math.sin(t * 2 * math.pi)
    hand = ('<g transform="translate(%.2f 0)"><path d="M4 50l16-16 14 4 12-8 14 6 10 14-6 6-20 14a6 6 0 0 1-8 0L4 58z"/>'
            '<rect x="0" y="34" width="10" height="30" rx="3"/></g>' % dx)
    write('privacy-handshake-left-%d' % n, hand, 88, 88)
    write('privacy-handshake-right-%d' % n, hand, 88, 88)
