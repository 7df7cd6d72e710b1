#pragma once
// Plays a sound file (WAV, MP3, OGG or a tracker module) once or in a loop through SDL2_mixer.
// Without an audio device, or with a file that cannot be played, it stays silent and says so.

#include <QObject>
#include <QString>

namespace ui {

class ReproducaoSom : public QObject {
    Q_OBJECT
  public:
    enum class Repeticao { uma_vez, continua };

    explicit ReproducaoSom(QObject* pai = nullptr);
    /// Stops its sound (without the signal).
    ~ReproducaoSom() override;

    /// Starts the file, stopping any sound playing (this object's or another's); false when
    /// there is no audio device or the file cannot be played. Call on the window's thread.
    bool tocar(const QString& ficheiro, Repeticao repeticao = Repeticao::uma_vez);
    /// Stops the sound; `terminado(false)` follows at once when one was playing.
    void parar();

    [[nodiscard]] bool a_tocar() const { return a_tocar_; }

  signals:
    /// The sound is over: played to its end (`completo`) or stopped.
    void terminado(bool completo);

  private:
    static void musica_acabou();
    void fim_natural(quint64 geracao);
    void libertar();

    void* musica_ = nullptr; ///< Mix_Music
    quint64 geracao_ = 0;    ///< tells a stale end of an earlier sound from the current one
    bool a_tocar_ = false;
};

} // namespace ui
