// The game's state, field by field, named once. The replay's state hash, the state dump
// and the tests that hold the list to the class (every field listed, each one moving the
// hash) all read these lists, so a field added to the game object and not here is caught
// by a test rather than by a divergence nobody sees. Each X(name) is one member.
#pragma once

// Every field of rt_ZAP_MyApp, in declaration order.
#define ZAP_STATE_FIELDS(X)                                                                                     \
  X(f_mode) X(f_deviceWidth) X(f_deviceHeight) X(f_music) X(f_clsRed) X(f_clsGreen) X(f_clsBlue) X(f_clsAlpha) \
  X(f_hdLevel) X(f_hdScale) X(f_images) X(f_imageInfo) X(f_fontSlot) X(f_loadStep) X(f_scoreTable)             \
  X(f_menuSlide) X(f_paused) X(f_pauseDir) X(f_pauseOffset) X(f_popupBadge) X(f_popupAge) X(f_badgeGot)  \
  X(f_padKeys) X(f_settings) X(f_scores) X(f_sfxChannels) X(f_scaleX) X(f_scaleY) X(f_landscape) X(f_drawCount) X(f_drawList) X(f_mouseX) X(f_prevMouseX) \
  X(f_mouseY) X(f_prevMouseY) X(f_mouseWasDown) X(f_pointerDown) X(f_pointerHit) X(f_touchDown) X(f_touchX)     \
  X(f_touchY) X(f_pointerLatch) X(f_keyLatch) X(f_creditsOpen) X(f_badgesOpen) X(f_drawSizeX) X(f_drawSizeY)    \
  X(f_drawRot) X(f_drawRed) X(f_drawGreen) X(f_drawBlue) X(f_drawAlpha) X(f_panelWidth) X(f_buttonHit)   \
  X(f_sfxNext) X(f_rowHeight) X(f_rows) X(f_score) X(f_spin) X(f_gameOver)            \
  X(f_playerX) X(f_playerY) X(f_moveTargetX) X(f_moveTargetY) X(f_markerPulse) X(f_bags) X(f_tanks)             \
  X(f_tankState) X(f_playerSlot) X(f_enemyCount) X(f_playerFound) X(f_aimX) X(f_aimY) X(f_spawnTimer)           \
  X(f_spawnedOnce) X(f_shownScore) X(f_pauseChoice) X(f_gameOverTime) X(f_gameOverPlace) X(f_controlsHint)        \
  X(f_keyBindings) X(f_controlsScreen) X(f_board) X(f_playerSettings) X(f_settingsScreen) X(f_newEntryPlace)    \
  X(f_newEntryUpdates)

// Fields of the game that are not its state, so the hash leaves them out (the tests
// still count their bytes):
//   f_missingData: what the machine's data folder lacked and where it is, shown over the
//     frame at render. It differs between machines (a folder's path, the browser's file
//     system) while the game goes the same way.
//   f_sounds: which sound slots hold a sound. A slot plays or stays silent and steers
//     nothing else, and a new effect fills one more slot: recorded games must play on.
#define ZAP_NOT_STATE_FIELDS(X) X(f_missingData) X(f_sounds)

// The fields of the game's own parts that are members above.
#define ZAP_CONTROLS_HINT_FIELDS(X) X(shownOnce) X(active) X(age) X(lastBags)
#define ZAP_KEY_BINDINGS_FIELDS(X) X(actions)
#define ZAP_ACTION_BINDING_FIELDS(X) X(keys) X(padButton)
#define ZAP_CONTROLS_SCREEN_FIELDS(X) X(open) X(row) X(column) X(waiting) X(armed)
#define ZAP_BOARD_FIELDS(X) \
  X(waiting) X(request) X(waited) X(token) X(submit) X(line) X(screenOpen) X(row) X(lists) X(rows) X(listState)
#define ZAP_PLAYER_SETTINGS_FIELDS(X) X(musicVolume) X(effectsVolume) X(reduceFlashing)
#define ZAP_SETTINGS_SCREEN_FIELDS(X) X(open) X(row)

// The globals the game's course depends on besides its object: the shared random
// generator, the logical screen size and the iCade switch.
#define ZAP_STATE_GLOBALS(X) X(rt_random_Seed) X(rt_ZAP_jscrw) X(rt_ZAP_jscrh) X(rt_ZAP_iCadeControls)
