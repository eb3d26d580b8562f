// All that the feature layer needs of its host.
#pragma once

#include "qel/host/anim_mgr.h"
#include "qel/host/black_board.h"
#include "qel/host/clock.h"
#include "qel/host/dragon_souls.h"
#include "qel/host/engine.h"
#include "qel/host/fight_page.h"
#include "qel/host/game_maths.h"
#include "qel/host/game_precedure.h"
#include "qel/host/game_tables.h"
#include "qel/host/host_popups.h"
#include "qel/host/language.h"
#include "qel/host/lib_os.h"
#include "qel/host/log.h"
#include "qel/host/main_frame.h"
#include "qel/host/message_box_page.h"
#include "qel/host/message_manager.h"
#include "qel/host/packet_manager.h"
#include "qel/host/ptx_manager.h"
#include "qel/host/random.h"
#include "qel/host/res_manager.h"
#include "qel/host/restricted_word.h"
#include "qel/host/scene_mgr.h"
#include "qel/host/server_date_manager.h"
#include "qel/host/sound_manager.h"
#include "qel/host/table_reader.h"
#include "qel/host/time_calculator.h"
#include "qel/host/user_default.h"
#include "qel/host/varible_manager.h"

namespace qel {

/// The services are ready before a layer is made and outlive it. One thread runs everything.
struct Host {
  // The screen.
  Engine& engine;
  PtxManager& ptx;
  AnimMgr& animations;
  ShiftToManager& masks;
  SoundManager& sound;
  // Pages and messages.
  MainFrame& mainFrame;
  MessageManager& messages;
  MessageBoxPage& notices;
  HostPopups& popups;
  SceneMgr& scenes;
  FightPage& fight;
  BlackBoard& blackBoard;
  // The server and the player.
  PacketManager& packets;
  ServerDateManager& serverData;
  DragonSouls dragonSouls;
  GamePrecedure& procedure;
  // The game's data.
  ResManager& resources;
  GameTables tables;
  TableReaderManager& tableReaders;
  Language& language;
  VaribleManager& settings;
  // Helpers and the device.
  TimeCalculator& timers;
  GameMaths& maths;
  StringConverter& converter;
  ScriptMathToQel& scriptMath;
  RestrictedWord& wordFilter;
  LibOS& libOS;
  UserDefault& userDefault;
  Clock& clock;
  Random& random;
  Log& log;
};

}  // namespace qel
