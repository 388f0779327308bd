// Sound file decoding: RIFF/WAVE (integer PCM, returned as stored) and Ogg Vorbis
// (through libvorbisfile, returned as 16-bit interleaved), chosen by the path's extension;
// a .wav path that cannot be read falls back to the same name ending in .ogg.
// Files are opened through fopenFile, so data paths with a scheme work.
#pragma once
#include "runtime/string.h"

// Decodes the file into a heap block of interleaved PCM frames. On success writes the
// frame count, channel count, bytes per sample and sample rate; returns null (and writes
// nothing) for an unknown extension, a missing or unreadable file or a malformed header.
unsigned char* loadSound(String path, int* length, int* channels, int* format, int* hertz);

// Releases a block returned by loadSound.
void unloadSound(unsigned char* data);
