-- Only the modules that read a font and its picture: no window, no graphics, no sound, so LÖVE
-- runs without a display.
function love.conf(t)
    t.identity = "tessolvane-image-font-test"
    t.window = false
    for _, name in ipairs({"audio", "event", "graphics", "joystick", "keyboard", "math", "mouse",
                           "physics", "sound", "system", "thread", "touch", "video", "window"}) do
        t.modules[name] = false
    end
end
