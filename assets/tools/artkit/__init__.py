"""artkit: the one toolkit behind every generator of the game's images.

Modules (import what you need; nothing here has side effects on import):

- artkit.style      palette and line weights from assets/style/style.json
                    (style.c("skin"), style.shade(hex, f), style.tint(hex, f), style.darken,
                    style.mix, style.resolve("name:-0.3"), style.OUTLINE)
- artkit.svg        SVG text: one SvgWriter (documents, gradients, filters, shapes, path
                    data, stars) whose options are the spellings that show in a file's bytes;
                    the module-level functions write the screens and the figure, STATION
                    (imported as `svg`) the make-up and dress-up stations, with its Defs
                    collector; Ids
- artkit.render     svg_to_png(svg_text, out_path, width, height | zoom, bleed=..., colours=...,
                    packer=...) and svg_to_jpeg(...): librsvg draws, then alpha bleed (averaged
                    here or ImageMagick's dilation) and a deterministic PNG (the kit's own
                    writer, or optipng)
- artkit.png        the PNG writer with nothing but IHDR/IDAT/IEND (also the particles'
                    textures), an atomic file write
- artkit.bleed      alpha bleed of raw RGBA
- artkit.programs   the outside programs (rsvg-convert, convert, montage, optipng) and run()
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
- artkit.jobs       the job runner of every generator (images, sounds, particles): a
                    process pool, failures gathered by name
- artkit.content    the content catalogue (assets/catalogue.json): the stations' families,
                    item counts, file stems and layer places
- artkit.images     image rows, the one way every image is declared, and how a row's
                    drawing is finished into a file (SCREEN or STATION)

The drawing modules of the stations (tools/stations: body, dresses, fabric, hair,
jewellery, makeup, ...) and the sound generator's parts (tools/audio) import this kit.

Poses: POSES["spa"|"makeup"|"dressup"|"menu"] place her head; the matching "<screen>_body"
pose is upright and meets the head at the neck, for bodies and clothes. cut.layer() takes
a list of (fragment, pose) pairs to draw both in one image.

Design space: the 640 x 1136 design screen, origin bottom left, y up, in the units the
game's placement tables use. Sprite pixel size = on-screen size / draw scale.
"""
