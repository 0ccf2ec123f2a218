#pragma once

// The rules of the program, with no widgets (QtCore only): what the windows
// call, and what tests and tools build on. Each header below says, beside
// each function, what it takes and what it returns; this one says where to
// look. Lower_snake file names are core; Upper-case ones are windows.

// Content: the question bank format and parser, the named resources and
// their copies in this run's scratch folder, the media player interface,
// the one random generator and the Windows-1252 text codec.
#include "content/extract_media.h"
#include "content/media_player.h"
#include "content/question_bank.h"
#include "content/random_between.h"
#include "content/resource_store.h"
#include "content/text_codec.h"

// Profiles: the profile file (INI, exact key order), where it lives, the
// per-profile settings, the profile list and the 33 progress letters.
#include "profile/ini_file.h"
#include "profile/profile_path.h"
#include "profile/profile_settings.h"
#include "profile/profile_store.h"
#include "profile/progress_flags.h"

// The values the rules take: who is signed in, the loaded bank, the theory
// test and the hazard run in progress, a final test's flags and the look.
#include "hazard/hazard_run.h"
#include "profile/signed_in_profile.h"
#include "shell/app_look.h"
#include "shell/final_test_flags.h"
#include "theory/theory_run.h"

// Shared by every window: help paging, the twip scale, web addresses, one
// running copy, quitting on termination signals, caption timing.
#include "shell/caption_track.h"
#include "shell/page_sequence.h"
#include "content/process_alive.h"
#include "shell/quit_signals.h"
#include "shell/single_instance.h"
#include "shell/twips.h"
#include "shell/web_pages.h"

// Theory: drawing a test, marking, review, paging of the question screen,
// the count slider's scale, the real-conditions test and the topic table.
#include "theory/answer_review.h"
#include "theory/question_press.h"
#include "theory/real_test.h"
#include "theory/slider_mapping.h"
#include "theory/test_model.h"
#include "theory/test_routing.h"
#include "theory/test_scoring.h"
#include "theory/topic_table.h"

// Hazard perception: scoring windows, click scoring, the stage assessment's
// steps, the mock test's draw, steps and pass marks, the clip records, the
// replay strip's geometry, and the links the app installs (replay, library).
#include "hazard/assessment_steps.h"
#include "hazard/click_scoring.h"
#include "hazard/hazard_links.h"
#include "history/hazard_record.h"
#include "hazard/hazard_windows.h"
#include "hazard/mock_test_rules.h"
#include "hazard/mock_test_steps.h"
#include "hazard/replay_bar.h"

// The learner's history: the SQLite store and its schema, what it keeps of
// answers, tests and clips, the review schedule of mistakes, the key that
// knows a question across bank editions, and the summary sentences.
#include "history/clip_history.h"
#include "history/history_records.h"
#include "history/history_schema.h"
#include "history/history_store.h"
#include "history/history_summary.h"
#include "history/question_key.h"
#include "history/review_schedule.h"

// Watching clips again: the catalogue of drives and their hazards, and the
// clips of a report as a replay lists them.
#include "replay/clip_catalogue.h"
#include "replay/replay_clips.h"

// Read aloud and screen readers: what is spoken for a screen, the stop rules,
// the engine's choice, picture texts and time announcements.
#include "access/picture_text.h"
#include "access/time_announcement.h"
#include "speech/read_aloud.h"
#include "speech/speech_engine.h"
#include "speech/speech_text.h"

// Show me, Tell me: its questions and its paging.
#include "showme/showme_pages.h"
#include "showme/showme_questions.h"

// Above the sections: the progress chart's lights and the final test's
// combined verdict (theory part and hazard part marked as one).
#include "app/final_test.h"
#include "app/progress_chart.h"
