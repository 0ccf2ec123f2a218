#include "PluginCheck.h"

#include <QByteArray>
#include <QStringList>

#include <dlfcn.h>

namespace {

// What one kind of content needs: any one of the elements, and the package
// that brings the first of them.
struct Need {
    std::initializer_list<const char*> elements;
    const char* package;
};

const Need kNeeds[] = {
    {{"typefind"}, "libgstreamer1.0-0"},
    {{"playbin"}, "gstreamer1.0-plugins-base"},
    {{"decodebin"}, "gstreamer1.0-plugins-base"},
    {{"audioconvert"}, "gstreamer1.0-plugins-base"},
    {{"audioresample"}, "gstreamer1.0-plugins-base"},
    {{"videoconvert"}, "gstreamer1.0-plugins-base"},
    {{"videoscale"}, "gstreamer1.0-plugins-base"},
    {{"autoaudiosink", "pulsesink", "alsasink"}, "gstreamer1.0-plugins-good"},
    // The hazard clips: MPEG-1 system streams, MPEG-1 video, MPEG audio.
    {{"mpegpsdemux"}, "gstreamer1.0-plugins-bad"},
    {{"mpegvideoparse"}, "gstreamer1.0-plugins-bad"},
    {{"mpeg2dec", "avdec_mpeg2video", "avdec_mpeg1video"}, "gstreamer1.0-plugins-ugly"},
    {{"mpegaudioparse"}, "gstreamer1.0-plugins-good"},
    {{"mpg123audiodec", "avdec_mp2float", "avdec_mp3"}, "gstreamer1.0-plugins-good"},
    // The training video: ASF with WMV2 pictures and WMA2 sound.
    {{"asfdemux"}, "gstreamer1.0-plugins-ugly"},
    {{"avdec_wmv2"}, "gstreamer1.0-libav"},
    {{"avdec_wmav2"}, "gstreamer1.0-libav"},
};

using InitCheck = int (*)(int*, char***, void**);
using FactoryFind = void* (*)(const char*);
using ObjectUnref = void (*)(void*);

QString check()
{
    const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
    if (!backend.isEmpty() && backend != "gstreamer")
        return {};
    // Found by name at run time: the program needs no GStreamer headers to
    // build, and a machine without the library is told so instead of failing
    // to start.
    void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return QStringLiteral("Videos and sounds cannot be played: GStreamer is not installed "
                              "(Debian package gstreamer1.0-plugins-base).");
    auto init = reinterpret_cast<InitCheck>(dlsym(library, "gst_init_check"));
    auto find = reinterpret_cast<FactoryFind>(dlsym(library, "gst_element_factory_find"));
    auto unref = reinterpret_cast<ObjectUnref>(dlsym(library, "gst_object_unref"));
    if (!init || !find || !unref || !init(nullptr, nullptr, nullptr))
        return QStringLiteral(
            "Videos and sounds cannot be played: GStreamer does not start on this computer.");
    QStringList missing;
    for (const Need& need : kNeeds) {
        bool found = false;
        for (const char* element : need.elements) {
            if (void* factory = find(element)) {
                unref(factory);
                found = true;
                break;
            }
        }
        const QString package = QString::fromLatin1(need.package);
        if (!found && !missing.contains(package))
            missing << package;
    }
    // The library stays loaded: the backend uses it from now on.
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Videos and sounds cannot be played: this computer lacks the media decoders of "
                          "the Debian %1 %2.")
        .arg(missing.size() == 1 ? QStringLiteral("package") : QStringLiteral("packages"),
             missing.join(QStringLiteral(", ")));
}

} // namespace

QString media_plugins_problem()
{
    static const QString problem = check();
    return problem;
}
