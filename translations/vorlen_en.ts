<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CapturePanelArt</name>
    <message>
        <source>矩形工具</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆工具</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>画刷工具</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>文字工具</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>撤销编辑</source>
        <translation>Undo edit</translation>
    </message>
    <message>
        <source>重新选择截图区域</source>
        <translation>Reselect area</translation>
    </message>
    <message>
        <source>完成截图</source>
        <translation>Finish capture</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>隐藏编辑工具栏</source>
        <translation>Hide edit toolbar</translation>
    </message>
    <message>
        <source>退出截图</source>
        <translation>Exit capture</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>演示中</source>
        <translation>Replaying</translation>
    </message>
    <message>
        <source>循环播放中</source>
        <translation>Replaying in a loop</translation>
    </message>
    <message>
        <source>开始演示 %1</source>
        <translation>Replay started %1</translation>
    </message>
    <message>
        <source>无法启动演示线程(%1)，演示已中断</source>
        <translation>Could not start a replay thread (%1); the replay was interrupted</translation>
    </message>
    <message>
        <source>已中断演示 %1</source>
        <translation>Replay interrupted %1</translation>
    </message>
    <message>
        <source>演示已执行 %1</source>
        <translation>Replay done %1</translation>
    </message>
    <message>
        <source>鼠标演示完毕 %1</source>
        <translation>Mouse list replayed %1</translation>
    </message>
    <message>
        <source>键盘演示完毕 %1</source>
        <translation>Keyboard list replayed %1</translation>
    </message>
    <message>
        <source>未模拟本程序的热键(虚拟键码 %1) %2</source>
        <translation>Did not replay one of this program&apos;s hotkeys (virtual key %1) %2</translation>
    </message>
    <message>
        <source>无法模拟按键(虚拟键码 %1) %2</source>
        <translation>Could not replay a key (virtual key %1) %2</translation>
    </message>
    <message>
        <source>录制中</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>开始监视 %1</source>
        <translation>Monitoring started %1</translation>
    </message>
    <message>
        <source>录制不可用：%1</source>
        <translation>Recording unavailable: %1</translation>
    </message>
    <message>
        <source>未选择任何监视类型，只会录制静止和空闲：请在 设置 → 监视类型 中勾选</source>
        <translation>No monitor types chosen, only stills and idle are recorded: tick them in Settings → Monitor types</translation>
    </message>
    <message>
        <source>已停止监视 %1</source>
        <translation>Monitoring stopped %1</translation>
    </message>
    <message>
        <source>未录制的无键码按键: %1</source>
        <translation>Keys without a key code not recorded: %1</translation>
    </message>
    <message>
        <source>已捕获放行：%1</source>
        <translation>Captured and passed on: %1</translation>
    </message>
    <message>
        <source>该脚本由另一密钥写成(移位%1)，已按其读出：%2</source>
        <translation>This script was written with another key (shift %1) and was read with it: %2</translation>
    </message>
    <message>
        <source>打开失败：%1</source>
        <translation>Open failed: %1</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Save failed: %1</translation>
    </message>
    <message>
        <source>已关闭 %1</source>
        <translation>Closed %1</translation>
    </message>
    <message>
        <source>已恢复未保存的记录：%1</source>
        <translation>Restored the unsaved rows: %1</translation>
    </message>
    <message>
        <source>未保存的记录已存入恢复脚本：%1</source>
        <translation>The unsaved rows were kept in the recovery script: %1</translation>
    </message>
    <message>
        <source>恢复脚本保存失败：%1</source>
        <translation>The recovery script could not be saved: %1</translation>
    </message>
    <message>
        <source>等待图片出现：%1</source>
        <translation>Waiting for the picture to appear: %1</translation>
    </message>
    <message>
        <source>等待图片消失：%1</source>
        <translation>Waiting for the picture to vanish: %1</translation>
    </message>
    <message>
        <source>等待鼠标列表到第 %1 行</source>
        <translation>Waiting for the mouse list to reach row %1</translation>
    </message>
    <message>
        <source>等待键盘列表到第 %1 行</source>
        <translation>Waiting for the keyboard list to reach row %1</translation>
    </message>
    <message>
        <source>超时处理 %1</source>
        <translation>Timeout handling %1</translation>
    </message>
    <message>
        <source>正在加载... %1</source>
        <translation>Loading... %1</translation>
    </message>
    <message>
        <source>数据 %1 加载完毕！%2</source>
        <translation>Data %1 loaded! %2</translation>
    </message>
    <message>
        <source>正在过滤... %1</source>
        <translation>Filtering... %1</translation>
    </message>
    <message>
        <source>数据 %1 已过滤！%2</source>
        <translation>Data %1 filtered out! %2</translation>
    </message>
    <message>
        <source>松开保护未启动(%1)：本程序在演示中被强行结束时，按下的键和鼠标键会保持按下</source>
        <translation>Release guard not started (%1): if this program is killed during a replay, pressed keys and mouse buttons stay down</translation>
    </message>
    <message>
        <source>这是Wayland会话：只能录制和演示X11窗口(XWayland)的输入，Wayland窗口收不到也录不到</source>
        <translation>This is a Wayland session: only input to X11 windows (XWayland) can be recorded and replayed; Wayland windows neither receive nor give it</translation>
    </message>
    <message>
        <source>读取期间开始了演示或录制，未打开 %1</source>
        <translation>a replay or a recording started while it was read, not opened: %1</translation>
    </message>
    <message>
        <source>%1 已等 %2 秒</source>
        <translation>%1, waited %2 s</translation>
    </message>
    <message>
        <source>%1 是空文件，不是脚本</source>
        <translation>%1 is empty, not a script</translation>
    </message>
    <message>
        <source>%1 不是脚本(没有鼠标和键盘两部分)</source>
        <translation>%1 is not a script (it has no mouse and keyboard parts)</translation>
    </message>
    <message>
        <source>等待窗口出现：%1</source>
        <translation>Waiting for the window to appear: %1</translation>
    </message>
    <message>
        <source>未找到窗口 %1，在录制位置演示 %2</source>
        <translation>Window %1 not found, playing at the recorded place %2</translation>
    </message>
</context>
<context>
    <name>EditorCommand</name>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>标记该项</source>
        <translation>Mark row</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Unmark row</translation>
    </message>
    <message>
        <source>演示该项</source>
        <translation>Play this row</translation>
    </message>
    <message>
        <source>置入策略</source>
        <translation>Put policy into row</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>移除策略</source>
        <translation>Remove policy</translation>
    </message>
</context>
<context>
    <name>ListColumns</name>
    <message>
        <source>时长[ms]</source>
        <translation>Duration[ms]</translation>
    </message>
    <message>
        <source>发生时间</source>
        <translation>Occurred at</translation>
    </message>
    <message>
        <source>鼠标操作[↓]</source>
        <translation>Mouse action[↓]</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>x数据3</source>
        <translation>x data 3</translation>
    </message>
    <message>
        <source>y数据4</source>
        <translation>y data 4</translation>
    </message>
    <message>
        <source>父对应</source>
        <translation>Parent row</translation>
    </message>
    <message>
        <source>键盘对应</source>
        <translation>Key peer</translation>
    </message>
    <message>
        <source>策略</source>
        <translation>Policy</translation>
    </message>
    <message>
        <source>键盘操作[↓]</source>
        <translation>Key action[↓]</translation>
    </message>
    <message>
        <source>鼠标对应</source>
        <translation>Mouse peer</translation>
    </message>
    <message>
        <source>点时刻</source>
        <translation>Point times</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
</context>
<context>
    <name>OperationKind</name>
    <message>
        <source>鼠标静止</source>
        <translation>Mouse still</translation>
    </message>
    <message>
        <source>鼠标轨迹</source>
        <translation>Mouse track</translation>
    </message>
    <message>
        <source>鼠标左键</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>鼠标右键</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>鼠标中键</source>
        <translation>Middle button</translation>
    </message>
</context>
<context>
    <name>RunState</name>
    <message>
        <source>开始监控...</source>
        <translation>Recording...</translation>
    </message>
    <message>
        <source>已停止监控</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>开始演示...</source>
        <translation>Playing...</translation>
    </message>
    <message>
        <source>中断演示!</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>空闲中...</source>
        <translation>Idle...</translation>
    </message>
    <message>
        <source>监视(F1)</source>
        <translation>Rec (F1)</translation>
    </message>
    <message>
        <source>停止(F1)</source>
        <translation>Stop (F1)</translation>
    </message>
    <message>
        <source>演示(F2)</source>
        <translation>Play (F2)</translation>
    </message>
    <message>
        <source>终止(F2)</source>
        <translation>End (F2)</translation>
    </message>
    <message>
        <source>循环演示(F3)</source>
        <translation>Loop (F3)</translation>
    </message>
    <message>
        <source>终止循环(F3)</source>
        <translation>End loop (F3)</translation>
    </message>
</context>
<context>
    <name>ScriptFiles</name>
    <message>
        <source>该数据未保存!</source>
        <translation>These rows are not saved!</translation>
    </message>
    <message>
        <source>无数据！</source>
        <translation>No rows!</translation>
    </message>
</context>
<context>
    <name>vorlen::Application</name>
    <message>
        <source>设置写入失败：%1</source>
        <translation>Settings could not be written: %1</translation>
    </message>
    <message>
        <source>发现上次未保存的记录，存在恢复脚本：%1</source>
        <translation>Unsaved rows of the last session were found in the recovery script: %1</translation>
    </message>
    <message>
        <source>有对话框未关闭，未打开：%1</source>
        <translation>A dialog is still open, not opened: %1</translation>
    </message>
    <message>
        <source>正在监视或演示，未打开：%1</source>
        <translation>Monitoring or replaying, not opened: %1</translation>
    </message>
    <message>
        <source>恢复脚本无法读取：%1</source>
        <translation>The recovery script cannot be read: %1</translation>
    </message>
    <message>
        <source>已丢弃恢复脚本：%1</source>
        <translation>Discarded the recovery script: %1</translation>
    </message>
    <message>
        <source>已恢复未保存的记录，未打开：%1</source>
        <translation>Restored the unsaved rows, not opened: %1</translation>
    </message>
    <message>
        <source>无损24位图(bmp) (*.bmp)</source>
        <translation>Lossless 24-bit bitmap (bmp) (*.bmp)</translation>
    </message>
    <message>
        <source>实验室</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>策略或策略名为空！</source>
        <translation>The policy or its name is empty!</translation>
    </message>
</context>
<context>
    <name>vorlen::DelayMethodWindow</name>
    <message>
        <source>系统延时(占用资源占用CPU)</source>
        <translation>System delay (sleeps)</translation>
    </message>
    <message>
        <source>程序延时(不占用资源占用CPU)</source>
        <translation>Program delay (live UI)</translation>
    </message>
    <message>
        <source>延时方式</source>
        <translation>Delay method</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Loops</translation>
    </message>
    <message>
        <source>回放速度：录制的时长除以它</source>
        <translation>Replay speed: the recorded durations are divided by it</translation>
    </message>
    <message>
        <source>不限</source>
        <translation>∞</translation>
    </message>
    <message>
        <source> 遍</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>循环演示的遍数，0 为直到停止</source>
        <translation>Passes of a loop replay, 0 until stopped</translation>
    </message>
</context>
<context>
    <name>vorlen::EventTableModel</name>
    <message>
        <source>策略：%1</source>
        <translation>Policy: %1</translation>
    </message>
</context>
<context>
    <name>vorlen::FileMenu</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>脚本模拟</source>
        <translation>Script replay</translation>
    </message>
    <message>
        <source>列表中有未保存的记录，是否先保存？</source>
        <translation>The lists hold unsaved rows. Save them first?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>脚本文件 (*.qscr)</source>
        <translation>Script files (*.qscr)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Open failed</translation>
    </message>
</context>
<context>
    <name>vorlen::HotkeyRegistration</name>
    <message>
        <source>热键已被其他程序占用，在此无效：%1</source>
        <translation>Hotkeys taken by another program, not in effect here: %1</translation>
    </message>
    <message>
        <source>热键已可用：%1</source>
        <translation>Hotkeys available again: %1</translation>
    </message>
</context>
<context>
    <name>vorlen::HotkeySettingsDialog</name>
    <message>
        <source>热键设置</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>只能用 F1-F24、字母或数字，可加 Ctrl/Alt/Shift</source>
        <translation>Only F1-F24, letters or digits, with Ctrl/Alt/Shift if wanted</translation>
    </message>
    <message>
        <source>与“%1”冲突</source>
        <translation>Clashes with “%1”</translation>
    </message>
    <message>
        <source>已被其他程序占用</source>
        <translation>Taken by another program</translation>
    </message>
    <message>
        <source>监视</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>循环演示</source>
        <translation>Loop replay</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>显示/隐藏</source>
        <translation>Show/Hide</translation>
    </message>
</context>
<context>
    <name>vorlen::LabWindow</name>
    <message>
        <source>实验室 - 策略延迟</source>
        <translation>Lab - policy waits</translation>
    </message>
    <message>
        <source>策略名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>生成使用策略</source>
        <translation>Make policy</translation>
    </message>
    <message>
        <source>当前无策略使用</source>
        <translation>No policy in use</translation>
    </message>
    <message>
        <source>图片策略</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>鼠键同步</source>
        <translation>Mouse/keys</translation>
    </message>
    <message>
        <source>超时处理</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>预览策略</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>取剪辑版图片</source>
        <translation>From clipboard</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>本地图片路径：</source>
        <translation>Picture file:</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>...</translation>
    </message>
    <message>
        <source>在该图片未出现前一直等待</source>
        <translation>Wait until it appears</translation>
    </message>
    <message>
        <source>在该图片未消失前一直等待</source>
        <translation>Wait until it is gone</translation>
    </message>
    <message>
        <source>识图误差：</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>超时时间：</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>等待鼠标操作到某项</source>
        <translation>Wait for a mouse row</translation>
    </message>
    <message>
        <source>等待键盘操作到某项</source>
        <translation>Wait for a key row</translation>
    </message>
    <message>
        <source>某项：</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>请输入qscr文件路径，一旦超时，将执行该文件里的操作数据</source>
        <translation>A .qscr file whose rows play once the wait times out</translation>
    </message>
    <message>
        <source>图片保存失败：%1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
    <message>
        <source>策略或策略名为空，无法生成！</source>
        <translation>The policy or its name is empty, nothing generated!</translation>
    </message>
    <message>
        <source>小提示：如果在超时处理的操作数据中还有一个超时处理，则次超时处理将会被无视掉！</source>
        <translation>Tip: a timeout handling inside the rows of a timeout handling is ignored!</translation>
    </message>
</context>
<context>
    <name>vorlen::ListContextMenu</name>
    <message>
        <source>过滤</source>
        <translation>Filter out</translation>
    </message>
    <message>
        <source>只看</source>
        <translation>Show only</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>vorlen::ListEditor</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>标记该项</source>
        <translation>Mark row</translation>
    </message>
    <message>
        <source>取消标记</source>
        <translation>Unmark row</translation>
    </message>
    <message>
        <source>置入策略</source>
        <translation>Put policy into row</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>本操作无法还原，请问是否继续？</source>
        <translation>This cannot be undone. Go on?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter out</translation>
    </message>
</context>
<context>
    <name>vorlen::MainWindow</name>
    <message>
        <source>脚本模拟 - 纯前台 Vorlen 2017.7-8</source>
        <translation>Script replay - foreground Vorlen 2017.7-8</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>显示/隐藏(F4)</source>
        <translation>Hide (F4)</translation>
    </message>
    <message>
        <source>实验室</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>接收调试数据</source>
        <translation>Debug output</translation>
    </message>
</context>
<context>
    <name>vorlen::MonitorConfigWindow</name>
    <message>
        <source>鼠标静止</source>
        <translation>Mouse still</translation>
    </message>
    <message>
        <source>鼠标移动轨迹</source>
        <translation>Mouse track</translation>
    </message>
    <message>
        <source>鼠标左键按下</source>
        <translation>Left down</translation>
    </message>
    <message>
        <source>鼠标左键放开</source>
        <translation>Left up</translation>
    </message>
    <message>
        <source>鼠标右键按下</source>
        <translation>Right down</translation>
    </message>
    <message>
        <source>鼠标右键放开</source>
        <translation>Right up</translation>
    </message>
    <message>
        <source>鼠标中键按下</source>
        <translation>Middle down</translation>
    </message>
    <message>
        <source>鼠标中键放开</source>
        <translation>Middle up</translation>
    </message>
    <message>
        <source>键盘监视</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>监视配置</source>
        <translation>Record what</translation>
    </message>
</context>
<context>
    <name>vorlen::RecoveryQuestion</name>
    <message>
        <source>（未保存过的新记录）</source>
        <translation>(new rows never saved)</translation>
    </message>
    <message>
        <source>上次退出时有未保存的记录，已存入恢复脚本。
写入时间：%1
鼠标列表 %2 行，键盘列表 %3 行
原文件：%4

是否恢复？</source>
        <translation>Unsaved rows of the last session were kept in a recovery script.
Written: %1
Mouse list %2 rows, keyboard list %3 rows
Original file: %4

Restore them?</translation>
    </message>
    <message>
        <source>恢复未保存的记录</source>
        <translation>Restore unsaved rows</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>vorlen::SettingsMenu</name>
    <message>
        <source>监视类型</source>
        <translation>What to record</translation>
    </message>
    <message>
        <source>延时方式</source>
        <translation>Delay method</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Colour marks</translation>
    </message>
    <message>
        <source>记录发生时间</source>
        <translation>Time of events</translation>
    </message>
    <message>
        <source>系统时间(时分秒)</source>
        <translation>System time (h:m:s)</translation>
    </message>
    <message>
        <source>windows启动至今时间(毫秒)</source>
        <translation>Time since start-up (ms)</translation>
    </message>
    <message>
        <source>鼠键同步</source>
        <translation>Sync mouse and keys</translation>
    </message>
    <message>
        <source>跟随窗口</source>
        <translation>Follow windows</translation>
    </message>
    <message>
        <source>皮肤</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>清除皮肤</source>
        <translation>No skin</translation>
    </message>
    <message>
        <source>蓝色至简</source>
        <translation>Plain blue</translation>
    </message>
    <message>
        <source>情意绵绵</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>加载Aero</source>
        <translation>Aero</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言将在下次启动时生效</source>
        <translation>The language changes at the next start</translation>
    </message>
    <message>
        <source>热键设置</source>
        <translation>Hotkeys...</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>鼠键同步开启后配合实验室策略延迟稳定性更高哦！
注：开启鼠键同步后请勿随意增删列表项！</source>
        <translation>With mouse-keyboard sync on, the lab&apos;s policy delays are steadier!
Note: with sync on, do not add or remove list rows at will!</translation>
    </message>
</context>
</TS>
