"""artkit: the small shared toolkit behind every image generator of the game.

Modules (import what you need; nothing here has side effects on import):

- artkit.style      palette and line weights from assets/style/style.json
                    (style.c("skin"), style.shade(hex, f), style.tint(hex, f), style.OUTLINE)
- artkit.svg        SVG text helpers: document(), gradients, stars, rounded shapes, Ids
- artkit.render     svg_to_png(svg_text, out_path, width, height) and svg_to_jpeg(...):
                    librsvg renders, then alpha bleed and a deterministic PNG writer
- artkit.character  the bride, drawn once in "figure units" (origin between her eyes,
                    x to the viewer's right, y down, 1 unit = 1 design px on the spa screen),
                    her key points (POINTS), the pose of each screen (POSES) and the
                    drawing functions (head, eyes, brows, lips, body, hair); it gathers
                    artkit.figure (points, poses, colours), character_face, character_eyes
                    and character_body, where the drawing itself lives
- artkit.cut        layer(fragment, place, scale, size, pose=..., rotation=..., flip_x=...):
                    an SVG document of a sprite canvas that, drawn by the game at `place`
                    and `scale`, shows `fragment` exactly where the pose puts it on screen;
                    fit(): the smallest such canvas for a box of figure units
- artkit.ui         round buttons in the game's look (coloured disc, gold rim, white
                    pictogram, soft shadow), pictograms, words as outlines (ui.word)
- artkit.decor      festive motifs: marigold, garland, mandala, arch, paisley, sparkles
- artkit.jobs       a tiny process-pool runner used by the build scripts

Poses: POSES["spa"|"makeup"|"dressup"|"menu"] place her head; the matching "<screen>_body"
pose is upright and meets the head at the neck, for bodies and clothes. cut.layer() takes
a list of (fragment, pose) pairs to draw both in one image.

Design space: the 640 x 1136 design screen, origin bottom left, y up, in the units the
game's placement tables use. Sprite pixel size = on-screen size / draw scale.
"""
