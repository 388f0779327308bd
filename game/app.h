// rt_ZAP_MyApp: the game. One object holds all game state in its fields and fixed
// arrays; its methods are split over the files of game/ by concern. Relies on the
// framework modules (graphics, input, audio, app) and on the music player.
#pragma once
#include "framework/audio.h"
#include "framework/graphics.h"
#include "game/constants.h"
#include "game/controls_hint.h"
#include "game/controls_screen.h"
#include "game/key_bindings.h"
#include "game/missing_data_notice.h"
#include "game/palette.h"
#include "game/world_board.h"
#include "game/player_settings.h"
#include "game/settings_screen.h"
#include "host/app_device.h"
#include "music/player.h"
#include "runtime/runtime.h"

struct rt_ZAP_MyApp : rt_app_App {
  // ---- Fields, in declaration order. ----
  int f_mode = kModeNone;  // one of the kMode values of game/constants.h
  int f_deviceWidth = 0, f_deviceHeight = 0;  // window pixels seen at creation and last render
  rt_VERoraru_KVPlayer* f_music = nullptr;
  float f_clsRed = 0, f_clsGreen = 0, f_clsBlue = 0;  // background painted first in every render
  float f_clsAlpha = 0;
  int f_hdLevel = 0;      // asset resolution level 1, 2 or 4
  float f_hdScale = 0;    // 1 / f_hdLevel
  Array<rt_graphics_Image*> f_images;  // 100 image slots; null = empty
  Array<int> f_imageInfo;  // 300: per slot s frame width [3s], height [3s+1], count [3s+2]
  int f_fontSlot = 0;
  int f_loadStep = 0;     // loader step 1..kLoadUpdates (game/asset_table.h); 0 = not loading
  int f_scoreTable = 0;   // highscore table in use, 1-based
  int f_menuSlide = 0;
  int f_paused = 0, f_pauseDir = 0, f_pauseOffset = 0;
  Array<int> f_popupBadge, f_popupAge;  // 15 each
  Array<bool> f_badgeGot;               // 256
  Array<int> f_padKeys;                 // 20: per logical key, 2 = held, 1 = tapped by iCade letters
  Array<int> f_settings;                // 25; element 5 is the sound setting
  Array<int> f_scores;                  // 150
  Array<int> f_sfxChannels;             // 33
  float f_scaleX = 0, f_scaleY = 0;     // window pixels per logical pixel (always equal)
  int f_landscape = 0;                  // 1 when the logical screen is at least as wide as high
  int f_drawCount = 0;                  // floats of f_drawList in use
  Array<float> f_drawList;              // 37500
  int f_mouseX = 0, f_prevMouseX = 0, f_mouseY = 0, f_prevMouseY = 0;  // logical pixels
  int f_mouseWasDown = 0;  // left button at the end of the previous update
  int f_pointerDown = 0;   // left button or a touch is down in this update
  int f_pointerHit = 0;    // left button went down since the previous update
  Array<int> f_touchDown, f_touchX, f_touchY;  // 10 each; positions kZapNone while up
  int f_pointerLatch = 0;  // a pointer press was already used
  int f_keyLatch = 0;      // a key press was already used
  int f_creditsOpen = 0;
  int f_badgesOpen = 0;    // the badges box; never opened
  float f_drawSizeX = 0, f_drawSizeY = 0;
  float f_drawRot = 0;     // degrees, stored negated
  float f_drawRed = 0, f_drawGreen = 0, f_drawBlue = 0;  // 0..255
  float f_drawAlpha = 0;
  float f_panelWidth = 0;
  int f_buttonHit = 0;  // result of the last m_Button
  int f_sfxNext = 0;
  Array<rt_audio_Sound*> f_sounds;  // 100 sound slots; null = empty
  int f_rowHeight = 0, f_rows = 0;
  // Play state.
  int f_score = 0;
  int f_spin = 0;  // loading spinner angle in degrees; never reset
  int f_gameOver = 0;
  float f_playerX = 0, f_playerY = 0;
  float f_moveTargetX = 0, f_moveTargetY = 0;
  int f_markerPulse = 0;
  Array<float> f_bags;       // 4096: 401 bag slots of 10 floats
  Array<float> f_tanks;      // 1024: 101 tank slots of 10 floats
  Array<float> f_tankState;  // 1024: same slot layout
  int f_playerSlot = 0, f_enemyCount = 0, f_playerFound = 0;
  float f_aimX = 0, f_aimY = 0;
  int f_spawnTimer = 0, f_spawnedOnce = 0, f_shownScore = 0, f_pauseChoice = 0, f_gameOverTime = 0;
  // The place the best list gives the score, taken while the game-over overlay runs over
  // the field; kept while it fades over the title menu, which has filed the score by then.
  int f_gameOverPlace = 0;
  MissingDataNotice f_missingData;  // what the last loading could not load, drawn over every render
  ControlsHint f_controlsHint;  // the controls shown at the start of the run's first game
  KeyBindings f_keyBindings = DefaultKeyBindings();  // the player's keys behind m_PlayKey
  ControlsScreen f_controlsScreen;  // the screen that changes them, over the menu or the pause menu
  ZapBoard f_board;  // the world board: the token, the run sent, the World board screen
  PlayerSettings f_playerSettings;  // volumes, from settings.conf
  SettingsScreen f_settingsScreen;  // the screen that changes them, over the menu or the pause menu
  // The title menu's mark of the game just filed: its place in the best list (0: none)
  // and the menu updates it still shows for.
  int f_newEntryPlace = 0, f_newEntryUpdates = 0;

  // Creates the music player and every array, zeroed.
  rt_ZAP_MyApp();
  void mark() override;

  // ---- Host hooks (application and mode dispatch). ----
  int m_OnCreate() override;
  int m_OnUpdate() override;
  int m_OnSuspend() override;
  int m_OnResume() override;
  int m_OnRender() override;
  int m_Loading() override { return f_loadStep != 0; }

  // ---- The class's operations, in slot order. Where each is defined:
  //   game/loading.cpp         m_LoadImg, m_LoadImgRaw, m_LoadFont, m_LoadSFX, m_Reload,
  //                            m_Loader, m_Loader_WordList, m_GrabImageData
  //   game/loading_screen.cpp  m_WaitStart
  //   game/controls.cpp        m_iCade, m_PlayKey
  //   game/buttons.cpp         m_Button, m_Button0
  //   game/draw_list.cpp       m_ResetDraw, m_CLS2D, m_SetSize, m_SetRot, m_SetCol,
  //                            m_Alpha, m_DrawImg, m_Rect, m_Oval, m_Line
  //   game/menu.cpp            m_Menu
  //   game/credits.cpp         m_CreditBox
  //   game/score_lists.cpp     m_LoadMenu
  //   game/text.cpp            m_Text, m_rstr
  //   game/play.cpp            m_LoadGame, m_Game, m_InGame, m_AddTank, m_Rand, m_PlaySFX
  //   game/bags.cpp            m_Shoot
  //   game/saving.cpp          m_Save, m_Load
  //   game/badges.cpp          m_BadgeID, m_BadgeName, m_BadgeDetail, m_GC_PostScore,
  //                            m_GC_Badges
  //   game/badges_box.cpp      m_ShowBadges, m_BadgesBox
  //   game/pause_menu.cpp      m_PauseMenu
  //   game/ranking.cpp         m_MyNth
  //   game/game_over.cpp       m_GameOver
  // The host hooks above: game/app.cpp (create, suspend, resume), game/update.cpp,
  // game/render.cpp. ----
  virtual int m_LoadImg(int slot, String name, int width, int height, int frames, int flags);
  virtual int m_LoadFont(int slot, String name, int charWidth, int charHeight);
  virtual int m_Reload();
  virtual int m_Load();
  virtual int m_Loader_WordList();
  virtual int m_GrabImageData(int slot, int frame);
  virtual int m_iCade(int mode);
  virtual int m_Save();
  virtual int m_PlayKey(int key);
  virtual int m_ResetDraw();
  virtual int m_CLS2D(float red, float green, float blue, float alpha);
  virtual int m_SetSize(float x, float y = kZapNone);
  virtual int m_DrawImg(int slot, float x, float y, float frame);
  virtual int m_Alpha(float alpha);
  virtual int m_SetCol(float red, float green, float blue, float alpha = kZapNone);
  // The same two with a colour of the palette (game/palette.h).
  int m_CLS2D(const ZapColour& c, float alpha) { return m_CLS2D(c.red, c.green, c.blue, alpha); }
  int m_SetCol(const ZapColour& c, float alpha = kZapNone) { return m_SetCol(c.red, c.green, c.blue, alpha); }
  virtual int m_Rect(float x, float y, float width, float height);
  virtual int m_Button(int image, float x, float y, float frame);
  virtual int m_PlaySFX(int id, float rate, float volume, float pan);
  virtual String m_rstr(int value, int width, String pad);
  virtual int m_Text(float x, float y, String text, float alignX, float alignY);
  virtual int m_Menu();
  virtual int m_GC_PostScore(int table, int best);
  virtual int m_GC_Badges();
  virtual int m_LoadMenu();
  virtual int m_Oval(float x, float y, float xRadius, float yRadius);
  virtual int m_WaitStart(int phase);
  virtual int m_Rand(float lo, float hi);
  virtual int m_SetRot(float degrees);
  virtual int m_Shoot(int owner, float x, float y, float heading);
  virtual int m_AddTank(int kind, int x, int y, int heading);
  virtual int m_Line(float x1, float y1, float x2, float y2);
  virtual int m_Game();
  virtual int m_PauseMenu();
  virtual int m_InGame();
  virtual int m_LoadGame();
  virtual String m_MyNth();
  virtual int m_GameOver();
  virtual int m_CreditBox();
  virtual String m_BadgeID(int id);
  virtual String m_BadgeName(int id);
  virtual String m_BadgeDetail(int id);
  virtual int m_BadgesBox();
  virtual int m_LoadImgRaw(int slot, String name, int width, int height, int frames, int flags);
  virtual int m_LoadSFX(int n);
  virtual int m_Loader();
  virtual int m_Button0(int image, float x, float y, float frame);
  virtual int m_ShowBadges();

  // Steering: the signed turn from heading current to heading target (game/tanks.cpp).
  static int g_WhichWayDoIGo(float current, float target, int lo, int hi);

  // ---- Helpers of our own (not called virtually). ----
  // Appends one record with the current draw state; dropped when the list is full
  // (game/draw_list.cpp).
  void m_AppendRecord(float kind, float x, float y, float a, float b, float frame);
  // Resolution level and scale from the window size (game/loading.cpp).
  void m_SetLevel();
  // Pointer sampling, first step of every update (game/update.cpp).
  void m_SamplePointer();
  // Turns the characters an iCade cabinet typed this update into f_padKeys states
  // (game/controls.cpp).
  void m_DecodeICade();
  // The logical key is held down now; unlike m_PlayKey, a tap since the last update
  // does not count. Latches are released by this (game/controls.cpp).
  int m_PlayKeyHeld(int key);

  // Steps of a running game (m_Game), each in the file of its concern.
  void m_DrawBackdrop();                 // playfield.cpp
  void m_DrawMoveMarker();               // playfield.cpp
  void m_DropIn(int slot);               // playfield.cpp: beams and the falling tank
  void m_DrawTank(int slot);             // playfield.cpp
  void m_Wreck(int slot);                // playfield.cpp: explosion, scatter, freeing
  void m_BagPass();                      // bags.cpp
  void m_MoveBag(int slot);              // bags.cpp: flight, bounces and hits
  void m_PickUpBag(int slot);            // bags.cpp
  void m_TankPass();                     // play.cpp
  void m_ArrivalSchedule();              // play.cpp
  void m_ScoreHit(int owner, float healthLeft);  // play.cpp
  void m_ShowScore();                    // play.cpp
  void m_Pause();                        // play.cpp
  void m_PointerGestures();              // tanks.cpp
  void m_AimDrag();                      // tanks.cpp
  void m_PlayerControls(int slot);       // tanks.cpp
  void m_Turret(int slot);               // tanks.cpp
  void m_StepTank(int slot, float distance);  // tanks.cpp
  int m_DirectionFrom(int slot, float x, float y);  // tanks.cpp: whole degrees to a point
  bool m_OnPauseButton();                // play.cpp: the press lies on the pause button
  void m_ComputerPlayer(int slot);       // tank_ai.cpp
};
