// All that the feature layer needs of its host.
#pragma once

#include "host/anim_mgr.h"
#include "host/black_board.h"
#include "host/clock.h"
#include "host/dragon_souls.h"
#include "host/engine.h"
#include "host/fight_page.h"
#include "host/game_maths.h"
#include "host/game_precedure.h"
#include "host/game_tables.h"
#include "host/host_popups.h"
#include "host/language.h"
#include "host/lib_os.h"
#include "host/log.h"
#include "host/main_frame.h"
#include "host/message_box_page.h"
#include "host/message_manager.h"
#include "host/packet_manager.h"
#include "host/ptx_manager.h"
#include "host/random.h"
#include "host/res_manager.h"
#include "host/restricted_word.h"
#include "host/scene_mgr.h"
#include "host/server_date_manager.h"
#include "host/sound_manager.h"
#include "host/table_reader.h"
#include "host/time_calculator.h"
#include "host/user_default.h"
#include "host/varible_manager.h"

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
