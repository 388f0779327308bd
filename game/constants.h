// The game's numbers: modes, image and sound slots, logical keys, the layout of the
// draw list and of the tank and bag records, and the sizes of the fixed tables. Every
// file of game/ and its tests name these numbers instead of writing them.
#pragma once

// ---- Marker ----
// The game's marker for "no value": a default argument, the rectangle record kind and
// the position of a touch that is up.
constexpr int kZapNone = -3717;

// ---- Modes (f_mode) ----
constexpr int kModeNone = 0;         // before creation
constexpr int kModeMenu = 1;         // title menu, with its credits box
constexpr int kModeBackToMenu = 2;   // a game ended: file the score, then kModeMenu
constexpr int kModePlaying = 10;     // a game is running
constexpr int kModeStarting = 11;    // the next update sets a game up
// Modes from kModePlaying up are a game in progress (playing or starting).
constexpr bool ZapInGame(int mode) { return mode >= kModePlaying; }

// ---- Image slots (f_images, f_imageInfo) ----
constexpr int kImageSlots = 100;
constexpr int kImageTanks = 1;        // "tanks": tank bodies and turrets
constexpr int kImageBags = 2;         // "bags": bags and the bag and health pips
constexpr int kImageExplosion = 3;    // "xplod"
constexpr int kImageBadges = 80;      // "BadgesA": one frame per badge id
constexpr int kImageFont = 90;        // "fonts/editundo": the bitmap font
constexpr int kImageICade = 92;       // "common/icade": the iCade switch
constexpr int kImageMakerLogo = 93;   // "common/VexoLogo": loading screen, credits button
constexpr int kImageDpad = 94;        // "common/dpad": on-screen pad
constexpr int kImageButtons = 95;     // "common/Buttons": play button and its highlight
constexpr int kImageParts = 96;       // "parts": loaded, never drawn
constexpr int kImageIcons = 97;       // "common/icons": sound, pause and pause-menu buttons
constexpr int kImageTitleLogo = 98;   // "logo": the title
constexpr int kImageBackdrop = 99;    // "menu": title and playfield backdrop
// Frames of kImageIcons: the buttons of the title and pause menus.
constexpr int kQuitFrame = 1;
constexpr int kResumeFrame = 3;
constexpr int kSoundOnFrame = 4;
constexpr int kSoundOffFrame = 5;
constexpr int kHighlightFrame = 6;      // the ring drawn over the chosen pause-menu button
constexpr int kModeBadgeFrame0 = 7;     // the music-mode badge is this frame + the mode
constexpr int kControlsFrame = 12;      // the gear that opens the controls screen
constexpr int kSettingsFrame = 7;       // the note that opens the sound settings
// f_imageInfo holds three ints per slot: frame width, frame height, frame count.
constexpr int kInfoPerSlot = 3;
constexpr int kInfoWidth = 0, kInfoHeight = 1, kInfoFrames = 2;
constexpr int ZapInfo(int slot, int entry) { return kInfoPerSlot * slot + entry; }

// ---- Sound slots (f_sounds); sound n is the file sfx/ + n in three digits + .wav ----
constexpr int kSoundSlots = 100;
constexpr int kSoundSpare1 = 1;         // loaded, never played
constexpr int kSoundTankArrives = 2;
constexpr int kSoundThrow = 3;
constexpr int kSoundPickup = 4;
constexpr int kSoundBounce = 5;         // a bag bounces off an edge or hits a tank
constexpr int kSoundExplosion = 6;
constexpr int kSoundSpare95 = 95;       // loaded, never played
constexpr int kSoundBlip = 98;          // menu and pause blips
constexpr int kSoundConfirm = 99;       // confirmations on the title menu and credits box

// ---- Logical keys (m_PlayKey, f_padKeys) ----
constexpr int kPadKeys = 20;            // f_padKeys entries, logical keys 0..19
constexpr int kPlayKeyUp = 0;           // drive forward
constexpr int kPlayKeyLeft = 3;
constexpr int kPlayKeyRight = 5;
constexpr int kPlayKeyDown = 8;         // drive backward
constexpr int kPlayKeyFire = 10;        // throw; also starts a game
constexpr int kPlayKeyAction2 = 11;     // the other action keys start a game too
constexpr int kPlayKeyAction3 = 12;
constexpr int kPlayKeyAction4 = 13;
// Entries only an iCade cabinet sets (its U, I, O and L buttons); no input of the
// keyboard or joystick is behind them, and O and L also hold the back key.
constexpr int kPlayKeyCabinetU = 14;
constexpr int kPlayKeyCabinetI = 15;
constexpr int kPlayKeyCabinetO = 16;
constexpr int kPlayKeyCabinetL = 17;
constexpr int kPlayKeyBack = 99;        // back, pause, close the credits box
constexpr int kPadHeld = 2;             // f_padKeys value of a key a cabinet holds
constexpr int kPadTapped = 1;           // pressed and released within one update: a press, not held

// ---- Draw list (f_drawList): records of 15 floats; a frame holds at most 2499 ----
constexpr int kRecordFloats = 15;
constexpr int kDrawListFloats = 37500;
constexpr int kLastRecordStart = 37484;  // appending needs f_drawCount <= this
// Record kinds other than an image slot 0..99.
constexpr int kKindRect = kZapNone, kKindOval = -3716, kKindLine = -3715;
// Fields of a record; A and B are the image's size, the rectangle's width and height,
// the ellipse's radii or the line's end point. Floats 8, 9, 13 and 14 are not used.
constexpr int kRecordKind = 0;
constexpr int kRecordX = 1;
constexpr int kRecordY = 2;
constexpr int kRecordRotation = 3;
constexpr int kRecordA = 4;
constexpr int kRecordB = 5;
constexpr int kRecordFrame = 6;
constexpr int kRecordAlpha = 7;
constexpr int kRecordRed = 10;
constexpr int kRecordGreen = 11;
constexpr int kRecordBlue = 12;

// ---- Tank, tank-state and bag records (f_tanks, f_tankState, f_bags) ----
constexpr int kSlotFloats = 10;         // floats per tank, tank-state or bag slot
constexpr int kTankSlots = 101;
constexpr int kTankFloats = 1024;
constexpr int kTankKind = 0, kTankX = 1, kTankY = 2, kTankHeading = 3, kTankTurret = 4;
constexpr int kTankBags = 5, kTankTread = 6, kTankHealth = 7, kTankTargetX = 8;
constexpr int kTankTargetY = 9;         // for a wreck, its explosion counter
constexpr int kTankBlast = 9;
constexpr int kStateGoal = 0, kStateDropIn = 9;
constexpr int kBagSlots = 401;
constexpr int kBagFloats = 4096;
constexpr int kBagOwner = 0, kBagX = 1, kBagY = 2, kBagHeading = 3, kBagSpeed = 4;
constexpr int kBagSpin = 5, kBagSpinRate = 6;

// ---- Other fixed tables ----
constexpr int kTouches = 10;
constexpr int kPopups = 15;             // f_popupBadge, f_popupAge
constexpr int kBadges = 256;            // f_badgeGot
constexpr int kSettings = 25;           // f_settings
constexpr int kSettingSound = 5;        // f_settings entry of the sound setting
constexpr int kSettingPadX = 10;        // f_settings entries of the on-screen pad: placement,
constexpr int kSettingPadY = 11;        // horizontal and vertical,
constexpr int kSettingPadSize = 12;     // and size
constexpr int kScores = 150;            // f_scores
// Score tables in f_scores: table t (1..kScoreTables) keeps its best kScoreListLength
// scores, best first, from kScoreListLength (t - 1), and as many recent ones, newest
// first, kRecentScoresOffset entries further on. Entries 60 and up are not used.
constexpr int kScoreTables = 3;
constexpr int kScoreListLength = 10;
constexpr int kRecentScoresOffset = 30;
constexpr int kMenuScoreTable = 2;      // the only table the game shows and fills
constexpr int kNewEntryUpdates = 360;   // the menu marks a filed score for 6 s
constexpr int kSfxChannels = 33;        // f_sfxChannels
