/*
 * Plays a queue of lessons on the overlay, one screen after another. Each queue remembers the
 * value of `currentRun` at its start; Interrupt raises the number and aborts the screen, so the
 * waiting lesson resumes, sees the difference and ends, and the lessons behind it are dropped. A
 * lesson that was started is always closed through SetCurrentSubsequenceCompleted, whether it was
 * aborted or not.
 */
#include "tutorial/queue/sequence_player.h"

#include "core/model/lesson_flags.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "tutorial/overlay/tutorial_manager_ui.h"

namespace vantorel {
namespace {

void SetCurrentSubsequenceCompleted(const TutorialSequence& lesson, bool wasAborted) {
    if (lesson.onClose) Guarded(lesson.onClose);
    if (lesson.runOnce) {
        LessonFlags::SetShown(lesson.type, true);
        // An aborted lesson counts as shown like any other, and takes the lessons that depend on
        // it along.
        if (wasAborted) {
            for (const TutorialType dependent : lesson.dependentTutorials) LessonFlags::SetShown(dependent, true);
        }
    }
    GetEvent<TutorialSubSequenceFinishedEvent>().InvokeForGlobal(lesson.type);
}

}  // namespace

Task<> TutorialScreenSequencePlayer::PlaySequencesAsync(std::vector<TutorialSequence> lessons) {
    Interrupt();
    // Read after Interrupt has raised it. If it was 4, this queue runs as 5, and the next call
    // makes it 6 and ends this one.
    const int run = currentRun;
    for (const TutorialSequence& lesson : lessons) {
        if (run != currentRun) {
            // The loop goes on instead of breaking off, because each lesson left over may have a
            // set-up to undo.
            Drop(lesson);
            continue;
        }
        const Task<> playing = PlayLesson(lesson, run);
        co_await playing;
    }
}

void TutorialScreenSequencePlayer::Interrupt() {
    ++currentRun;
    if (TutorialManagerUI::HasInstance()) Global<TutorialManagerUI>().Close(CloseType::Abort);
}

void TutorialScreenSequencePlayer::Drop(const TutorialSequence& lesson) {
    // No flag is set here, which is why a dropped lesson can be offered again.
    if (lesson.initSequence && lesson.onClose) Guarded(lesson.onClose);
}

Task<> TutorialScreenSequencePlayer::PlayLesson(TutorialSequence lesson, int run) {
    if (lesson.onStart) Guarded(lesson.onStart);
    bool wasAborted = false;
    for (const TutorialScreen& screen : lesson.screens) {
        const Task<CloseType> showing = PlayScreen(screen);
        const CloseType closeType = co_await showing;
        // A close action may itself set off the next trigger.
        wasAborted = closeType == CloseType::Abort || run != currentRun;
        if (wasAborted) break;
    }
    SetCurrentSubsequenceCompleted(lesson, wasAborted);
}

Task<CloseType> TutorialScreenSequencePlayer::PlayScreen(TutorialScreen screen) {
    // Stays Abort if showing the screen throws, so the lesson ends there, and `onClose` below
    // still runs and is told so.
    CloseType closeType = CloseType::Abort;
    try {
        const Task<CloseType> closed = Global<TutorialManagerUI>().ShowTutorialScreen(screen);
        closeType = co_await closed;
    } catch (const MissingTarget& missing) {
        LogWarning("Tutorial screen {} is skipped: {} is missing", EnumName(screen.type), missing.what());
    } catch (...) {
        ReportFault(std::current_exception());
    }
    try {
        if (screen.onClose) screen.onClose(closeType);
    } catch (const MissingTarget&) {
        closeType = CloseType::Abort;
    } catch (...) {
        ReportFault(std::current_exception());
        closeType = CloseType::Abort;
    }
    co_return closeType;
}

}  // namespace vantorel
