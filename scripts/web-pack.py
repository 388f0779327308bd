#!/usr/bin/env python3
"""Packs the generated asset tree for the web page in groups the page fetches apart:
'core' (fonts, sounds, pictures drawn at one size), one group per picture level
('level1', 'level2', 'level4': the page fetches the one its screen needs first and the
others only when the screen grows into them) and 'music' (fetched when the music is
asked for). On the way the pictures get a palette where that keeps them within
pngquant's quality 90 (they look the same; a picture that would not stays full colour)
and are recompressed (optipng), and the sounds become Ogg Vorbis (oggenc), which the
game reads alike. The music's song picture is data read pixel by pixel and is only
recompressed, losslessly. Results are kept in a cache by content so a rebuild redoes
only what changed.

Each group is the concatenation of its files, cut into parts of at most --part-limit
bytes (zorblat-GROUP-N.pack), each also compressed (gzip, brotli) for the server. The
index zorblat-packs.json lists every group's parts and files, the folder the page
writes them to and the level rule the page chooses with; pack-files.txt lists the
served files, one "cached NAME" or "on-demand NAME" a line, for the service worker.

  web-pack.py --data DIR --out DIR --cache DIR --mount FOLDER --level-steps 630:2,1230:4
              --max-pixel-ratio 2 [--part-limit BYTES]
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

LEVEL_SUFFIXES = (('-hd2.png', 4), ('-hd.png', 2))
MUSIC_FOLDERS = ('music/', 'inst/')
# High enough that the game's short effects sound as the generator made them.
VORBIS_QUALITY = '6'


def group_of(path, names):
    if path.startswith(MUSIC_FOLDERS):
        return 'music'
    for suffix, level in LEVEL_SUFFIXES:
        if path.endswith(suffix):
            return 'level%d' % level
    if path.endswith('.png') and path[:-4] + '-hd.png' in names:
        return 'level1'
    return 'core'


PALETTE = ['pngquant', '--quality=90-100', '--speed', '3', '--force', '--strip']
RECOMPRESS = ['optipng', '-quiet', '-o1', '-strip', 'all']


def shrink_picture(source, work, lossy):
    # pngquant says 99 when the palette would cost more than the quality floor allows.
    if not lossy or subprocess.run(PALETTE + ['--output', work, source]).returncode != 0:
        shutil.copyfile(source, work)
    subprocess.run(RECOMPRESS + [work], check=True)


def converted(source, path, group, cache):
    """The file as the page gets it, and its name there."""
    lossy = group != 'music'
    if path.endswith('.wav'):
        tool, name = ['oggenc', '-Q', '-q', VORBIS_QUALITY], path[:-4] + '.ogg'
    elif path.endswith('.png'):
        tool, name = (PALETTE if lossy else []) + RECOMPRESS, path
    else:
        return source, path
    with open(source, 'rb') as f:
        key = hashlib.sha256(f.read() + ' '.join(tool).encode()).hexdigest()
    kept = os.path.join(cache, key + os.path.splitext(name)[1])
    if not os.path.exists(kept):
        work = kept + '.tmp'
        if tool[0] == 'oggenc':
            subprocess.run(tool + ['-o', work, source], check=True)
        else:
            shrink_picture(source, work, lossy)
        os.replace(work, kept)
    return kept, name


def compress(path):
    subprocess.run(['gzip', '-9nkf', path], check=True)
    subprocess.run(['brotli', '-fk', path], check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--data', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--cache', required=True)
    parser.add_argument('--mount', required=True)
    parser.add_argument('--level-steps', required=True)
    parser.add_argument('--max-pixel-ratio', type=float, required=True)
    parser.add_argument('--part-limit', type=int, default=1 << 20)
    args = parser.parse_args()
    os.makedirs(args.cache, exist_ok=True)

    names = set()
    for folder, _, files in os.walk(args.data):
        for file in files:
            names.add(os.path.relpath(os.path.join(folder, file), args.data).replace(os.sep, '/'))
    groups = {}
    for path in sorted(names):
        groups.setdefault(group_of(path, names), []).append(path)

    for old in os.listdir(args.out):
        if re.fullmatch(r'zorblat-\w+-\d+\.pack(\.gz|\.br)?', old):
            os.remove(os.path.join(args.out, old))
    index = {'mount': args.mount, 'maxPixelRatio': args.max_pixel_ratio,
             'levelSteps': [[int(a), int(b)] for a, b in (s.split(':') for s in args.level_steps.split(','))],
             'groups': {}}
    listing = []
    for group, paths in sorted(groups.items()):
        blob = bytearray()
        files = []
        for path in paths:
            source, name = converted(os.path.join(args.data, path), path, group, args.cache)
            with open(source, 'rb') as f:
                content = f.read()
            files.append([name, len(content)])
            blob += content
        parts = []
        for start in range(0, max(len(blob), 1), args.part_limit):
            name = 'zorblat-%s-%d.pack' % (group, len(parts))
            with open(os.path.join(args.out, name), 'wb') as f:
                f.write(blob[start:start + args.part_limit])
            compress(os.path.join(args.out, name))
            parts.append([name, len(blob[start:start + args.part_limit])])
            listing.append(('cached' if group == 'core' else 'on-demand', name))
        index['groups'][group] = {'parts': parts, 'files': files}
    with open(os.path.join(args.out, 'zorblat-packs.json'), 'w') as f:
        json.dump(index, f, separators=(',', ':'))
    compress(os.path.join(args.out, 'zorblat-packs.json'))
    with open(os.path.join(args.out, 'pack-files.txt'), 'w') as f:
        f.writelines('%s %s\n' % entry for entry in listing)


if __name__ == '__main__':
    sys.exit(main())
