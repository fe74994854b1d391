"""The level scene's courses, written as data by scripts/generate-courses.

    output.py   writing the JSON files (short lists kept on one line)
    pieces.py   the track pieces: ramps, quarter-pipes, decks, pillars, walls, signs, water
    course.py   the course builder: a road laid piece by piece, with what stands on it
    scene.py    the level scene's part that holds the thirty courses (the loader, the lake,
                the helicopter drop)
    layouts/    one file per course: NN_name.py builds layout NN (levels NN, 30 + NN, 60 + NN)
"""
