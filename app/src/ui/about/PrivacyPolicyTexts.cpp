#include "ui/about/PrivacyPolicyTexts.h"

#include "build_settings.h"

namespace vintari {

using namespace Qt::StringLiterals;

namespace {

// The address as section 9 writes it: without "https://" or "http://".
QString withAddress(QString text)
{
    QString address = privacyPolicyUrl();
    const qsizetype scheme = address.indexOf(u"://"_s);
    if (scheme >= 0)
        address = address.mid(scheme + 3);
    return text.replace(u"{address}"_s, address);
}

} // namespace

QString privacyPolicyUrl()
{
    return QString::fromUtf8(build::PRIVACY_URL);
}

const QString PRIVACY_POLICY_EN = withAddress(uR"(Vintari Privacy Policy
Last updated: 20 October 2026

1. General
This Privacy Policy explains how the Vintari service handles information in all of its forms: the mobile application, the web version and the mini-app inside a messenger. By using any of them you accept this Policy. If you do not agree with it, please stop using the service.

2. Data stored on your device
To work, the service keeps the following data only on your device:
• the group or teacher you have chosen;
• your notes on lessons;
• the lessons you have pinned;
• theme, language and reminder settings;
• the cached timetable, so that it opens without a connection;
• your favourite teachers.

Some of this data, such as the chosen group or the theme, may be included in the anonymous statistics in anonymised form. The contents of your notes are never sent anywhere.

The backup that your device's platform makes by itself may keep the application's data; such copies follow the platform's own rules.

3. Network requests
To show timetables, exams, curricula and lists of teachers, the service sends requests to the university's public timetable site. These requests carry only group and teacher identifiers and nothing that identifies you.

The answers of the site are kept on the device as the cached timetable described in section 2 and are not passed on to anyone.

4. Anonymous statistics and error reports
To find errors and improve the service, it may send anonymous usage statistics:
• error reports: the kind of error and where in the service it happened;
• usage events: which screens are opened and which features are used;
• technical context: the version of the service, the platform and its version, the device model, the screen size and the interface language;
• an anonymous identifier created on the device, which is not linked to your name, phone number or accounts.

The bug-report form in the menu sends your description, the contact you chose to leave and, if you allow it, a diagnostics text about the service's settings and cached data. It is sent only when you tap the send button.

The service never sends the contents of your notes, your contacts, your location or any files from your device.

Statistics and reports are kept on the developer's own servers for no longer than 90 days and are used only to maintain the service.

You can turn the collection off at any time with the statistics switch in the menu. After that nothing new is sent, and data not yet sent is discarded.

5. Sharing data with third parties
The developer does not share or sell personal data to anyone. The service shows no advertising and contains no third-party analytics kits.

When the service is started inside a messenger, the messenger passes it basic information about the start, such as the interface language. This information is used only at the start and is not stored.

6. Permissions
The service may ask for the following permissions:
• internet access, to load timetables;
• notifications, to remind you of lessons;
• local storage, to keep your settings and the cached timetable.

All of them are needed for the service to work as described above.

7. Deleting your data
You can delete your local data at any time:
• in the mobile application: remove the application or clear its data in the system settings;
• in the web version: clear the site's data in your browser;
• in the messenger mini-app: clear the mini-app's data in the messenger's settings.

The developer keeps no copies of your local data. The statistics cannot be deleted one by one, as they are anonymous; they are removed automatically within 90 days.

8. Children
The service is not intended for children under 12.

9. Changes to this Policy
This Policy may change. The current version is always available at {address}. We will tell you about significant changes through the service.

10. Contact
For any question about this Policy, use the bug-report form in the menu, write to the service's messenger bot, or open an issue in the project's issue tracker.

DISCLAIMER (AS IS)
The service is provided "as is", without warranties of any kind. The developer is not liable for any loss arising from its use, including errors or gaps in timetables. Vintari is not an official product of the university.)"_s);

const QString PRIVACY_POLICY_RU = withAddress(uR"(Политика конфиденциальности Vintari
Последнее обновление: 20 октября 2026 г.

1. Общие положения
Настоящая Политика описывает, как сервис Vintari обращается с информацией во всех своих формах: в мобильном приложении, в веб-версии и в мини-приложении внутри мессенджера. Пользуясь любой из них, вы принимаете эту Политику. Если вы с ней не согласны, пожалуйста, прекратите пользоваться сервисом.

2. Данные, которые хранятся на устройстве
Для работы сервис хранит только на вашем устройстве следующие данные:
• выбранную группу или преподавателя;
• ваши заметки к занятиям;
• закреплённые занятия;
• настройки темы, языка и напоминаний;
• сохранённое расписание, чтобы оно открывалось без подключения;
• избранных преподавателей.

Часть этих данных, например выбранная группа или тема, может попадать в анонимную статистику в обезличенном виде. Содержимое заметок никогда никуда не отправляется.

Резервная копия, которую платформа вашего устройства делает сама, может содержать данные приложения; такие копии подчиняются правилам платформы.

3. Сетевые запросы
Чтобы показывать расписание, экзамены, учебные планы и списки преподавателей, сервис отправляет запросы на открытый сайт расписания университета. В этих запросах передаются только идентификаторы групп и преподавателей и ничего, что указывало бы на вас.

Ответы сайта хранятся на устройстве как сохранённое расписание, описанное в разделе 2, и никому не передаются.

4. Анонимная статистика и отчёты об ошибках
Чтобы находить ошибки и улучшать сервис, он может отправлять анонимную статистику использования:
• отчёты об ошибках: вид ошибки и место в сервисе, где она произошла;
• события использования: какие экраны открываются и какими функциями пользуются;
• технический контекст: версия сервиса, платформа и её версия, модель устройства, размер экрана и язык интерфейса;
• анонимный идентификатор, созданный на устройстве и не связанный с вашим именем, номером телефона или учётными записями.

Форма сообщения об ошибке в меню отправляет ваше описание, контакт, если вы решили его оставить, и, если вы это разрешили, диагностический текст о настройках сервиса и сохранённых данных. Она отправляется только по нажатию кнопки отправки.

Сервис никогда не отправляет содержимое ваших заметок, ваши контакты, ваше местоположение или какие-либо файлы с вашего устройства.

Статистика и отчёты хранятся на собственных серверах разработчика не дольше 90 дней и используются только для поддержки сервиса.

Сбор можно в любой момент отключить переключателем статистики в меню. После этого ничего нового не отправляется, а ещё не отправленные данные удаляются.

5. Передача данных третьим лицам
Разработчик никому не передаёт и не продаёт персональные данные. В сервисе нет рекламы и сторонних средств аналитики.

Когда сервис запускается внутри мессенджера, мессенджер передаёт ему основные сведения о запуске, например язык интерфейса. Эти сведения используются только при запуске и не сохраняются.

6. Разрешения
Сервис может запрашивать следующие разрешения:
• доступ в интернет, чтобы загружать расписание;
• уведомления, чтобы напоминать о занятиях;
• локальное хранилище, чтобы хранить настройки и сохранённое расписание.

Все они нужны, чтобы сервис работал так, как описано выше.

7. Удаление данных
Вы можете удалить свои локальные данные в любой момент:
• в мобильном приложении: удалите приложение или очистите его данные в настройках системы;
• в веб-версии: очистите данные сайта в браузере;
• в мини-приложении мессенджера: очистите данные мини-приложения в настройках мессенджера.

Разработчик не хранит копий ваших локальных данных. Статистику нельзя удалить по отдельности, так как она анонимна; она удаляется автоматически в течение 90 дней.

8. Дети
Сервис не предназначен для детей младше 12 лет.

9. Изменения политики
Эта Политика может меняться. Актуальная версия всегда доступна по адресу {address}. О существенных изменениях мы сообщим через сервис.

10. Контакты
По любым вопросам об этой Политике воспользуйтесь формой сообщения об ошибке в меню, напишите боту сервиса в мессенджере или создайте задачу в трекере задач проекта.

ОТКАЗ ОТ ГАРАНТИЙ (AS IS)
Сервис предоставляется «как есть», без каких-либо гарантий. Разработчик не несёт ответственности за любой ущерб от его использования, в том числе за ошибки или пропуски в расписании. Vintari не является официальным продуктом университета.)"_s);

const QString &privacyPolicyText(AppLanguage language)
{
    switch (language) {
    case AppLanguage::RU:
    case AppLanguage::AR:
        return PRIVACY_POLICY_RU;
    case AppLanguage::EN:
    case AppLanguage::FR:
    case AppLanguage::PT:
        return PRIVACY_POLICY_EN;
    }
    return PRIVACY_POLICY_RU;
}

QString openOnlineLabel(AppLanguage language)
{
    switch (language) {
    case AppLanguage::RU:
        return u"Открыть онлайн-версию"_s;
    case AppLanguage::EN:
        return u"Open online version"_s;
    case AppLanguage::AR:
        return u"فتح النسخة عبر الإنترنت"_s;
    case AppLanguage::FR:
        return u"Ouvrir la version en ligne"_s;
    case AppLanguage::PT:
        return u"Abrir a versão online"_s;
    }
    return u"Открыть онлайн-версию"_s;
}

QString PrivacyPolicyTexts::policyText(AppLanguage language) const
{
    return privacyPolicyText(language);
}

QString PrivacyPolicyTexts::openOnlineLabel(AppLanguage language) const
{
    return vintari::openOnlineLabel(language);
}

} // namespace vintari
